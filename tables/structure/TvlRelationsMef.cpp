/*
 * Keeps two tables of links, one between classes and MEFs and one between subjects and MEFs, and
 * answers for both when a MEF goes away. In memory a link holds the record numbers of its two
 * ends, and on disk their idents; the decoders and coders translate through the neighbouring
 * tables. Searches and walks write their key into the current record of the link table, then
 * follow an index from there. InitialiserRelationsMef has to run before anything else here, since
 * the accessors dereference the two table pointers without a test.
 */
#include "tables/structure/TvlRelationsMef.h"

#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/services/ServicesParcours.h"
#include "tables/ShortString.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlMEF.h"
#include "tables/services/TvlMatieres.h"

namespace tvl {

namespace {

// Both tables define the same two numbers, which lets the templates below use kIndexMef for either
// record type.
constexpr uint32_t kIndexPremier = 2, kIndexMef = 3;

std::unique_ptr<TUniteTable> UniteClasseMef, UniteMatiereMef;
TableVoisine ClassesRelationsMef, MatieresRelationsMef, Mefs;

RelationClasseMef& CM() { return Courant<RelationClasseMef>(*UniteClasseMef); }
RelationMatiereMef& MM() { return Courant<RelationMatiereMef>(*UniteMatiereMef); }

bool DecoderClasse(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationClasseMef*>(m);
    r.Ident = LireU32(d);
    // The disk holds an ident here, while the field is compared with record numbers everywhere
    // else, so it is translated on reading and back again in CoderClasse.
    r.Classe = NumeroDepuisIdentLu(ClassesRelationsMef, LireU32(d + 4));
    r.Mef = NumeroDepuisIdentLu(Mefs, LireU32(d + 8));
    return true;
}
void CoderClasse(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationClasseMef*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(ClassesRelationsMef, r.Classe), d + 4);
    EcrireU32(IdentPourDisque(Mefs, r.Mef), d + 8);
}
bool DecoderMatiere(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationMatiereMef*>(m);
    r.Ident = LireU32(d);
    r.Matiere = NumeroDepuisIdentLu(MatieresRelationsMef, LireU32(d + 4));
    r.Mef = NumeroDepuisIdentLu(Mefs, LireU32(d + 8));
    r.Valeur = d[12];
    return true;
}
void CoderMatiere(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationMatiereMef*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(MatieresRelationsMef, r.Matiere), d + 4);
    EcrireU32(IdentPourDisque(Mefs, r.Mef), d + 8);
    // The three idents fill bytes 0 to 11 and this value byte 12; bytes 13 to 15 of the 16 stay as
    // the caller supplied them.
    d[12] = r.Valeur;
}

void IndexClasse(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationClasseMef>(t);
    StockageDefinirIndex(t, kIndexPremier, 2, true);
    // The key parts are addresses inside the current record. That is why a search first sets those
    // fields and then calls StockageChercherCle without passing a key.
    StockageDefinirPartieCle(t, kIndexPremier, 1, &b.Classe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexPremier, 2, &b.Mef, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexMef, 2, false);
    StockageDefinirPartieCle(t, kIndexMef, 1, &b.Mef, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexMef, 2, &b.Classe, 4, ComparerCardinal);
}
void IndexMatiere(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationMatiereMef>(t);
    StockageDefinirIndex(t, kIndexPremier, 3, true);
    StockageDefinirPartieCle(t, kIndexPremier, 1, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexPremier, 2, &b.Mef, 4, ComparerCardinal);
    // With the value in the key, two links of the same subject and MEF have different keys as long
    // as their values differ.
    StockageDefinirPartieCle(t, kIndexPremier, 3, &b.Valeur, 1, ComparerOctets);
    StockageDefinirIndex(t, kIndexMef, 2, false);
    StockageDefinirPartieCle(t, kIndexMef, 1, &b.Mef, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexMef, 2, &b.Matiere, 4, ComparerCardinal);
}

template <class T>
DescriptionTable Decrire(const char* tag, int numero, int compteur, uint8_t octet, uint32_t taille,
                         bool (*decoder)(const uint8_t*, void*, const DescriptionTable&),
                         void (*coder)(const void*, uint8_t*, const DescriptionTable&), void (*index)(TTableStockage*),
                         void (*parDefaut)()) {
    DescriptionTable d;
    DecrireEnregistrement<T>(d);
    d.Tag = tag;
    d.NumeroTable = numero;
    d.EmplacementCompteur = compteur;
    d.OctetCommande = octet;
    d.TailleDisque = taille;
    // The size given for reading is the same as TailleDisque, so a change of the disk layout
    // concerns the size, the decoder and the coder together.
    d.Dispositions = {{{0, 0, 0, 0}, taille, decoder}};
    d.Coder = coder;
    d.NombreIndex = 4;
    d.DefinirIndex = index;
    d.CreerParDefaut = parDefaut;
    return d;
}

// Walks the links of one record (by the first part of an index), with a neighbouring table
// positioned on the other record of each link; both cursors kept.
template <class T>
bool ParcourirLiensRelationsMef(TUniteTable& unite, uint32_t index, uint32_t premier, uint32_t T::*cle, uint32_t T::*autre,
                    TUniteTable& voisine, RappelRelationMef action, void* donnees) {
    TTableStockage* t = unite.Table();
    if (!t) return false;
    T& b = Courant<T>(unite);
    // The fields set here must be the leading parts of the index passed in. A zero in the second
    // part places the start ahead of the record's links, and the walk ends at the first link whose
    // leading part is no longer the one asked for.
    b.*cle = premier;
    b.*autre = 0;
    TTableStockage* v = voisine.Table();
    return ParcourirIndex(
        t, index, true, false, [&] { return Courant<T>(unite).*cle == premier; }, [] { return true; },
        [&] {
            // The neighbour's position is saved anew for each link, so whatever the action does to
            // that cursor is undone before the next link is taken.
            TPositionSauvee position(v);
            if (v) StockageAllerAuRecord(v, Courant<T>(unite).*autre);
            return action(donnees);
        });
}

// Tells whether at least one link names the MEF, without counting them. The search key is the MEF
// followed by zeros, which leads to its first link if it has one. With links only for MEFs 3 and
// 8, asking for 5 can land on a link of 8, hence the final comparison.
template <class T>
bool LienVers(TUniteTable& unite, uint32_t mef) {
    TTableStockage* t = unite.Table();
    if (!t || mef == 0) return false;
    TPositionSauvee position(t);
    T& b = Courant<T>(unite);
    // Clears what an earlier record left in the other key part; the first eight bytes of the
    // record are kept.
    std::memset(reinterpret_cast<uint8_t*>(&b) + 8, 0, sizeof(T) - 8);
    b.Mef = mef;
    StockageChercherCle(t, kIndexMef);
    return StockageStatut > 0 && Courant<T>(unite).Mef == mef;
}

// Gathers the numbers of the links first and deletes afterwards, so that the table does not change
// under the walk. The function passed in works on the current link, so each number is made current
// before the call, and one that can't be reached is skipped.
template <class T>
void SupprimerLiensVers(TUniteTable& unite, uint32_t mef, bool (*supprimer)()) {
    std::vector<uint32_t> liens;
    ParcourirNumeros(unite.Table(), [&] {
        if (Courant<T>(unite).Mef == mef) liens.push_back(StockageNumeroRecordCourant(unite.Table()));
        return false;
    });
    TPositionSauvee position(unite.Table());
    for (uint32_t n : liens)
        if (StockageAllerAuRecord(unite.Table(), n)) supprimer();
}

} // namespace

TUniteTable& UniteRelationsClasseMef() { return *UniteClasseMef; }
TUniteTable& UniteRelationsMatiereMef() { return *UniteMatiereMef; }
RelationClasseMef& RelationClasseMefCourante() { return CM(); }
RelationMatiereMef& RelationMatiereMefCourante() { return MM(); }
TVL_DEFINIR_FAMILLE(RelationsClasseMef, *UniteClasseMef)
TVL_DEFINIR_FAMILLE(RelationsMatiereMef, *UniteMatiereMef)
void RelationsClasseMefCreerParDefaut() {}
// Neither table starts with links of its own.
void RelationsMatiereMefCreerParDefaut() {}

bool CreerRelationClasseMef(uint32_t classe, uint32_t mef) {
    if (!UniteClasseMef->Table()) return false;
    RelationClasseMef r{};
    r.Classe = classe;
    r.Mef = mef;
    // Both ends must exist in their tables for the link to be accepted.
    return UniteClasseMef->Creer(&r, CM_CREER_RELATION_CLASSE_MEF, [&] { return ClassesRelationsMef.Existe(classe) && Mefs.Existe(mef); });
}

// The result is false whatever happens, so it says nothing about the deletion.
bool SupprimerRelationClasseMefCourante() {
    UniteClasseMef->Supprimer(CM_SUPPRIMER_RELATION_CLASSE_MEF);
    return false;
}

// Gives the MEF with the lowest record number when a class has several. For class 5 linked to MEFs
// 3 and 7, the search for (5, 0) stops at (5, 3) and 3 is returned. A class without links gives 0,
// because the record found then belongs to another class. The cursor of the link table is
// restored.
uint32_t MefDeClasse(uint32_t classe) {
    TTableStockage* t = UniteClasseMef->Table();
    if (classe == 0 || !t) return 0;
    TPositionSauvee position(t);
    CM().Classe = classe;
    CM().Mef = 0;
    StockageChercherCle(t, kIndexPremier);
    return StockageStatut > 0 && CM().Classe == classe ? CM().Mef : 0;
}

bool ClasseCouranteParcourirMefs(RappelRelationMef action, void* donnees) {
    return ParcourirLiensRelationsMef<RelationClasseMef>(*UniteClasseMef, kIndexPremier, NumeroCourant(UniteClasses()),
                                             &RelationClasseMef::Classe, &RelationClasseMef::Mef, UniteMefs(), action, donnees);
}

bool MefCourantParcourirClasses(RappelRelationMef action, void* donnees) {
    return ParcourirLiensRelationsMef<RelationClasseMef>(*UniteClasseMef, kIndexMef, NumeroCourant(UniteMefs()), &RelationClasseMef::Mef,
                                             &RelationClasseMef::Classe, UniteClasses(), action, donnees);
}

bool CreerRelationMatiereMef(uint32_t matiere, uint32_t mef, uint8_t valeur) {
    if (!UniteMatiereMef->Table()) return false;
    RelationMatiereMef r{};
    r.Matiere = matiere;
    r.Mef = mef;
    r.Valeur = valeur;
    return UniteMatiereMef->Creer(&r, CM_CREER_RELATION_MATIERE_MEF,
                                  [&] { return MatieresRelationsMef.Existe(matiere) && Mefs.Existe(mef); });
}

// Detaches the services that name the link as part of deleting it. Their numbers are collected
// before any service is modified, because the change clears the very field by which they are
// selected.
bool SupprimerRelationMatiereMefCourante() {
    UniteMatiereMef->Supprimer(CM_SUPPRIMER_RELATION_MATIERE_MEF, [] {
        // Read from the cursor, so the link must still be the current record when this step runs.
        const uint32_t lien = StockageNumeroRecordCourant(UniteMatiereMef->Table());
        std::vector<uint32_t> services;
        ServicesParcourirRelationMatiereMef(
            lien,
            [](void* p) {
                static_cast<std::vector<uint32_t>*>(p)->push_back(NumeroCourant(UniteServices()));
                return false;
            },
            &services);
        // Every service naming the link, not only the main ones the walk above gives.
        ParcourirNumeros(UniteServices().Table(), [&] {
            if (ServiceCourant().RelationMatiereMef == lien) services.push_back(NumeroCourant(UniteServices()));
            return false;
        });
        for (uint32_t s : services)
            SurEnregistrement(UniteServices(), s, [] {
                // A service found by both walks is in the list twice. If service 12 is, its first
                // turn sets the field to 0 and its second stops here, which avoids modifying it
                // again.
                if (ServiceCourant().RelationMatiereMef == 0) return;
                Service r = ServiceCourant();
                r.RelationMatiereMef = 0;
                ModifierService(r);
            });
    });
    return false;
}

// The action runs once per link, not once per subject: if MEF 9 is linked to subject 4 with values
// 1 and 2, it is called twice with subject 4 current.
bool MefCourantParcourirMatieres(RappelRelationMef action, void* donnees) {
    return ParcourirLiensRelationsMef<RelationMatiereMef>(*UniteMatiereMef, kIndexMef, NumeroCourant(UniteMefs()), &RelationMatiereMef::Mef,
                                              &RelationMatiereMef::Matiere, UniteMatieres(), action, donnees);
}

void InstallerReponsesRelationsMef() {
    // Earlier subscriptions are dropped first, so that installing again does not leave two sets of
    // answers.
    EvenementsEnregistrements.Desabonner(kAbonneRelationsMef);
    // Each pair holds a question, whether a link names this MEF, and the action that deletes those
    // links. Both reach the table through the global pointer at the time of the call.
    SuivreReferences(".MEF", kAbonneRelationsMef, kMefClasses,
                     {[](uint32_t mef) { return LienVers<RelationClasseMef>(*UniteClasseMef, mef); },
                      [](uint32_t mef) { SupprimerLiensVers<RelationClasseMef>(*UniteClasseMef, mef, SupprimerRelationClasseMefCourante); }});
    SuivreReferences(".MEF", kAbonneRelationsMef, kMefMatieres,
                     {[](uint32_t mef) { return LienVers<RelationMatiereMef>(*UniteMatiereMef, mef); },
                      [](uint32_t mef) { SupprimerLiensVers<RelationMatiereMef>(*UniteMatiereMef, mef, SupprimerRelationMatiereMefCourante); }});
}

void InitialiserRelationsMef() {
    UniteClasseMef = std::make_unique<TUniteTable>(Decrire<RelationClasseMef>(
        ".RCM", 22, 20, 0x1D, 12, DecoderClasse, CoderClasse, IndexClasse, RelationsClasseMefCreerParDefaut));
    UniteClasseMef->Initialiser();
    InscrireUniteTable(".RCM", *UniteClasseMef);
    UniteMatiereMef = std::make_unique<TUniteTable>(Decrire<RelationMatiereMef>(
        ".RMM", 23, 21, 0x1E, 16, DecoderMatiere, CoderMatiere, IndexMatiere, RelationsMatiereMefCreerParDefaut));
    UniteMatiereMef->Initialiser();
    InscrireUniteTable(".RMM", *UniteMatiereMef);
    // The decoders, the coders and the existence checks go through these three, so they must be
    // set before a record passes through either table.
    ClassesRelationsMef = VoisineDeUnite(UniteClasses);
    MatieresRelationsMef = VoisineDeUnite(UniteMatieres);
    Mefs = VoisineDeUnite(UniteMefs);
}

void FinaliserRelationsMef() {
    // Comes before the resets because the subscribed answers dereference the table pointers.
    EvenementsEnregistrements.Desabonner(kAbonneRelationsMef);
    DesinscrireUniteTable(*UniteMatiereMef);
    DesinscrireUniteTable(*UniteClasseMef);
    UniteMatiereMef.reset();
    UniteClasseMef.reset();
}

} // namespace tvl
