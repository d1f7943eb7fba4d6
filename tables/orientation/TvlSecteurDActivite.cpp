/*
 * Describes the sectors table to the shared table unit and offers creation, change, deletion and
 * search on it. The description gathers two disk layouts with their coders, the indexes, the
 * default records and the insertion of records read from a file; initialisation builds the unit
 * from it and the operations then go through that one unit. They test the table first, so before
 * initialisation or after finalisation they do nothing or return false. The per-table file has no
 * rank, while the base layout adds it at the end.
 */
#include "tables/orientation/TvlSecteurDActivite.h"

#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/orientation/LectureOrientation.h"

namespace tvl {

namespace {

constexpr int kNumeroTableSecteur = 76;
constexpr int kEmplacementCompteurSecteur = 78;
// Indexes 2 and 3 get their key parts in DefinirIndexSecteur; 4 is only handed over in the
// description as IndexCleFichier.
constexpr uint32_t kIndexLibelleSecteur = 2, kIndexRangSecteur = 3, kIndexCleSecteur = 4;

std::unique_ptr<TUniteTable> UniteSecteur;

TTableStockage* T_Secteur() { return UniteSecteur ? UniteSecteur->Table() : nullptr; }
// Dereferences the unit without a test, so callers check T_Secteur() first.
SecteurDActivite& C_Secteur() { return Courant<SecteurDActivite>(*UniteSecteur); }

bool DecoderSecteurFichier(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<SecteurDActivite*>(m);
    r.Ident = LireU32(d);
    r.Libelle.Lire(d + 4);
    // The file has no rank: ranks read from it follow the idents.
    r.Rang = r.Ident;
    return true;
}

// The base layout is the file's with the rank behind it: 36 bytes, then 4 more, which makes the 40
// of kTailleSecteurBase. The rank must be read last, as the file decoder has just set it to the
// ident.
bool DecoderSecteurBase(const uint8_t* d, void* m, const DescriptionTable& desc) {
    DecoderSecteurFichier(d, m, desc);
    static_cast<SecteurDActivite*>(m)->Rang = LireU32(d + 36);
    return true;
}

void CoderSecteurFichier(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const SecteurDActivite*>(m);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
}

// Mirrors DecoderSecteurBase: the shared 36 bytes first, then the rank at offset 36. A change of
// layout has to be made in both.
void CoderSecteurBase(const void* m, uint8_t* d, const DescriptionTable& desc) {
    CoderSecteurFichier(m, d, desc);
    EcrireU32(static_cast<const SecteurDActivite*>(m)->Rang, d + 36);
}

// The key parts are addresses inside the table's current-record buffer. Labels are unique; ranks
// may repeat, and the label then decides: two sectors of rank 3 come out in label order.
void DefinirIndexSecteur(TTableStockage* t) {
    const auto& b = EnregistrementCourant<SecteurDActivite>(t);
    StockageDefinirIndex(t, kIndexLibelleSecteur, 1, true);
    StockageDefinirPartieCle(t, kIndexLibelleSecteur, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexRangSecteur, 2, false);
    StockageDefinirPartieCle(t, kIndexRangSecteur, 1, &b.Rang, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexRangSecteur, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

// Only the label of the record read is used; the new sector gets its own ident and a rank behind
// the existing ones.
bool RecreerSecteur(const void* lu) { return SecteursDActiviteCreer(static_cast<const SecteurDActivite*>(lu)->Libelle.Texte()); }

const RegleLectureOrientation kLectureSecteur{UniteSecteursDActivite, RecreerSecteur, kIndexLibelleSecteur};

void InsererLuSecteur(void* memoire, uint32_t identLu) { InsererLuOrientation(kLectureSecteur, memoire, identLu); }

constexpr const char* kSecteursParDefaut[] = {"TvlSecteurDActiviteEnsAgricole", "TvlSecteurDActiviteEnsGeneral",
                                              "TvlSecteurDActiviteEnsTechHotelier", "TvlSecteurDActiviteEnsTechIndustriel",
                                              "TvlSecteurDActiviteEnsTechTertiaire"};

void CreerSecteursParDefaut() {
    // The array holds translation keys, so the stored labels are in the language in force when the
    // defaults are created.
    for (const char* cle : kSecteursParDefaut) SecteursDActiviteCreer(TraduireCle(cle));
}

} // namespace

DescriptionTable DescriptionSecteursDActivite() {
    DescriptionTable d;
    DecrireEnregistrement<SecteurDActivite>(d);
    d.Tag = ".SAC";
    d.NumeroTable = kNumeroTableSecteur;
    d.EmplacementCompteur = kEmplacementCompteurSecteur;
    d.OctetCommande = 0x4F;
    // Size, decoder and coder go in pairs: 36 bytes for the per-table file, 40 for the base. A
    // size changed alone would no longer fit what its coder writes.
    d.TailleDisque = kTailleSecteurFichier;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleSecteurFichier, DecoderSecteurFichier}};
    d.Coder = CoderSecteurFichier;
    d.DispositionsBase = {{{0, 0, 0, 0}, kTailleSecteurBase, DecoderSecteurBase}};
    d.CoderBase = CoderSecteurBase;
    d.TailleBase = kTailleSecteurBase;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexSecteur;
    d.IndexNom = kIndexLibelleSecteur;
    d.IndexCleFichier = kIndexCleSecteur;
    d.CreerParDefaut = SecteursDActiviteCreerParDefaut;
    d.InsererLu = InsererLuSecteur;
    return d;
}

TVL_DEFINIR_UNITE(SecteurDActivite, SecteursDActivite, SecteurDActiviteCourant, *UniteSecteur)

bool SecteursDActiviteCreer(const std::string& libelle) {
    if (!T_Secteur()) return false;
    SecteurDActivite r;
    // Clears the reserved byte, the file key and the ident along with the rest, so no stack
    // leftovers reach the table.
    std::memset(&r, 0, sizeof r);
    r.Libelle.Affecter(libelle);
    // The helper finds the rank by its byte offset in the record, 40 here. With 5 as the highest
    // rank, the new sector gets 6.
    r.Rang = RangSuivantOrientation(*UniteSecteur, offsetof(SecteurDActivite, Rang));
    return UniteSecteur->Creer(&r, CM_CREER_SECTEURDACTIVITE);
}

bool SecteursDActiviteModifier(const SecteurDActivite& r) { return T_Secteur() && UniteSecteur->Modifier(&r, CM_MODIFIER_SECTEURDACTIVITE); }

// Writes the current record's buffer straight to the store, without going through the unit's
// Modifier as SecteursDActiviteModifier does.
bool SecteursDActiviteDefinirRang(uint32_t rang) {
    if (!T_Secteur() || StockageNumeroRecordCourant(T_Secteur()) == 0) return false;
    C_Secteur().Rang = rang;
    return StockageModifierRecord(T_Secteur());
}

void SecteursDActiviteSupprimer() {
    if (T_Secteur() && StockageNumeroRecordCourant(T_Secteur()) != 0) UniteSecteur->Supprimer(CM_SUPPRIMER_SECTEURDACTIVITE);
}

bool SecteursDActiviteTrouverParLibelle(const std::string& libelle) {
    if (!T_Secteur()) return false;
    // The search key is built in the current record's own buffer, so whatever the caller had there
    // is overwritten, even when no sector has the label.
    std::memset(&C_Secteur(), 0, sizeof(SecteurDActivite));
    C_Secteur().Libelle.Affecter(libelle);
    return UniteSecteur->Chercher(kIndexLibelleSecteur);
}

void SecteursDActiviteCreerParDefaut() {
    if (T_Secteur()) UniteSecteur->CreerParDefaut(CM_CREER_SECTEURDACTIVITE_PAR_DEFAUT, CreerSecteursParDefaut);
}

void InitialiserSecteursDActivite() {
    // The unit must exist before the import is declared, since the declaration takes a reference
    // to it.
    ConstruireUnite(UniteSecteur, DescriptionSecteursDActivite());
    DeclarationImport import;
    import.IndexCle = kIndexLibelleSecteur;
    DeclarerImport(*UniteSecteur, import);
}

void FinaliserSecteursDActivite() {
    // The import is withdrawn while the unit it was declared with still exists; the reset then
    // makes T_Secteur() null.
    if (UniteSecteur) RetirerImport(*UniteSecteur);
    UniteSecteur.reset();
}

} // namespace tvl
