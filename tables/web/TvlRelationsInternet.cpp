/*
 * Keeps many-to-many links between events, classes, groups, teachers and other records as five
 * tables of pairs (A, B), all run by TUniteRelations. In memory a pair holds record numbers; on
 * disk it holds idents, translated by the coders through the neighbouring tables. Reads go through
 * Relations, which lists the matching record numbers before Parcourir visits them or a deletion
 * removes them. InitialiserRelationsInternet must run before an accessor or a generated function
 * is used, because it fills the table of units they dereference.
 */
#include "tables/web/TvlRelationsInternet.h"

#include <cstring>
#include <iterator>
#include <memory>

#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/web/TvlEvenements.h"
#include "tables/WebPourDonnees.h"

namespace tvl {

TableVoisine TableClassesInternet;
TableVoisine TableGroupesInternet;
TableVoisine TableProfesseursInternet;
TableVoisine TableInfosDiversesInternet;

namespace {

// The AB index groups the pairs by first member and the BA index by second, so a walk can start
// from either side.
constexpr uint32_t kIndexAB = 2, kIndexBA = 3;

// Per-table constants copied into the description by DescriptionRelationsInternet. The numbers
// follow no common offset, so a new table needs its own: .IEC pairs 133 with 134, .IRC 114 with
// 114 and .RGC 47 with 44.
struct Definition {
    const char* Tag;
    int NumeroTable;
    int Emplacement;
    uint8_t Octet;
};
// The order is fixed: the accessors below and the member pairs in InitialiserRelationsInternet use
// these positions, .IEC being 0 and .RGC 4.
constexpr Definition kDefinitions[] = {
    {".IEC", 133, 134, 0x80}, {".IEG", 134, 135, 0x81}, {".IEP", 135, 136, 0x82}, {".IRC", 114, 114, 0x78},
    {".RGC", 47, 44, 0x36}};
constexpr int kNombreUnites = int(std::size(kDefinitions));

// Owns the units. The slots are null until initialisation and again after finalisation, which is
// why ParTag tests each one.
std::unique_ptr<TUniteRelations> UnitesRelationsInternet[kNombreUnites];
TableVoisine TableEvenements;

// The coders receive only a description, so its tag is the way back to the unit and its two
// neighbours.
TUniteRelations* ParTag(const std::string& tag) {
    for (auto& u : UnitesRelationsInternet)
        if (u && u->Unite.Description().Tag == tag) return u.get();
    return nullptr;
}

// Disk layout: ident at byte 0, ident of A at 4, ident of B at 8. Both members become record
// numbers; without a unit for the tag they become 0, and a zero A makes EcarterRelationsInternet
// drop the record.
bool DecoderRelationsInternet(const uint8_t* d, void* m, const DescriptionTable& description) {
    auto& r = *static_cast<RelationInternet*>(m);
    TUniteRelations* u = ParTag(description.Tag);
    r.Ident = LireU32(d);
    r.A = u ? NumeroDepuisIdentLu(*u->A, LireU32(d + 4)) : 0;
    r.B = u ? NumeroDepuisIdentLu(*u->B, LireU32(d + 8)) : 0;
    return true;
}

// The reverse of the decoder: members are written as idents because record numbers can be reused
// and would not identify the same record at a later load.
void CoderRelationsInternet(const void* m, uint8_t* d, const DescriptionTable& description) {
    const auto& r = *static_cast<const RelationInternet*>(m);
    TUniteRelations* u = ParTag(description.Tag);
    EcrireU32(r.Ident, d);
    EcrireU32(u ? IdentPourDisque(*u->A, r.A) : 0, d + 4);
    EcrireU32(u ? IdentPourDisque(*u->B, r.B) : 0, d + 8);
}

// Both indexes hold both members, in opposite order, so the pairs of one member are contiguous and
// sorted by the other.
void DefinirIndexRelationsInternet(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationInternet>(t);
    StockageDefinirIndex(t, kIndexAB, 2, true);
    StockageDefinirPartieCle(t, kIndexAB, 1, &b.A, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexAB, 2, &b.B, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexBA, 2, false);
    StockageDefinirPartieCle(t, kIndexBA, 1, &b.B, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexBA, 2, &b.A, 4, ComparerCardinal);
}

// A relation whose first member is gone is dropped; in a transfer, one whose second member is gone too.
bool EcarterRelationsInternet(const void* m, uint32_t, uint32_t) {
    // A pair such as (12, 0) is kept in an ordinary load and dropped in a transfer; (0, 12) is
    // dropped in both.
    const auto& r = *static_cast<const RelationInternet*>(m);
    return r.A == 0 || (ModeTransfert && r.B == 0);
}

// Saves the cursor of a neighbouring table for the life of the object.
class TPositionVoisine {
public:
    explicit TPositionVoisine(TableVoisine& t) : t_(t) {
        if (t_.SauverPosition) t_.SauverPosition();
    }
    ~TPositionVoisine() {
        if (t_.RestaurerPosition) t_.RestaurerPosition();
    }

private:
    TableVoisine& t_;
};

// LongSet is read from 1 to Nombre inclusive. The copy lets callers empty the set and refill it
// while they go through the old values.
std::vector<uint32_t> ValeursRelationsInternet(const LongSet& e) {
    std::vector<uint32_t> v;
    for (uint32_t i = 1; i <= e.Nombre; ++i) v.push_back(e[i]);
    return v;
}

} // namespace

// A tag found in no definition leaves the table number, counter slot and command byte as
// DescriptionTable sets them by default.
DescriptionTable DescriptionRelationsInternet(const char* tag) {
    DescriptionTable d;
    DecrireEnregistrement<RelationInternet>(d);
    for (const Definition& def : kDefinitions)
        if (std::strcmp(def.Tag, tag) == 0) {
            d.Tag = def.Tag;
            d.NumeroTable = def.NumeroTable;
            d.EmplacementCompteur = def.Emplacement;
            d.OctetCommande = def.Octet;
        }
    // Three 32-bit fields of 4 bytes each, matching the offsets used by the two coders.
    d.TailleDisque = 12;
    d.Dispositions = {{{0, 0, 0, 0}, 12, DecoderRelationsInternet}};
    d.Coder = CoderRelationsInternet;
    // Makes room for index numbers 2 and 3, the two set by DefinirIndexRelationsInternet.
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexRelationsInternet;
    d.Ecarter = EcarterRelationsInternet;
    return d;
}

TUniteRelations::TUniteRelations(DescriptionTable description, TableVoisine* a, TableVoisine* b)
    : Unite(std::move(description)), A(a), B(b) {}

// The shared step of Creer and CreerDuTableau, run inside their update bracket. It leaves both
// neighbours on the linked records, so the callers save those cursors first. The arguments come as
// b, then a.
bool TUniteRelations::CreerDansCrochet(uint32_t b, uint32_t a) {
    if (ReseauRefuserChangement()) return false;
    RelationInternet& r = Courante();
    std::memset(&r, 0, sizeof r);
    if (!A->AllerA || !A->AllerA(a)) return false;
    if (!B->AllerA || !B->AllerA(b)) return false;
    // The ident is taken before the record is added and given back if the add fails: with the
    // counter at 40, a failed add of ident 41 returns it to 40.
    const uint32_t ident = ++Unite.Compteur();
    r.A = a;
    r.B = b;
    r.Ident = ident;
    StockageAjouterRecord(Unite.Table());
    if (StockageStatut != 1) {
        --Unite.Compteur();
        return false;
    }
    // Reached only after a successful add, so a refused creation neither signals a change nor
    // marks the base modified.
    ReseauTables.Signaler(kOperationCreation, Unite.IndexRegistre(), 0);
    FichierBaseDonnees.MarquerBaseModifiee();
    return true;
}

namespace {

// Record numbers are reused: a number read before the update hook, which takes in the other
// stations' changes, names the same record inside it only when its ident is unchanged.
uint32_t IdentAvantCrochetRelations(const TableVoisine& t, uint32_t numero) { return t.IdentDe ? t.IdentDe(numero) : 0; }
bool ToujoursLeMemeRelations(const TableVoisine& t, uint32_t numero, uint32_t ident) {
    return ident != 0 && IdentAvantCrochetRelations(t, numero) == ident;
}

} // namespace

// Creates one pair from record numbers, second member first. False means that a member changed
// during the update, or that CreerDansCrochet refused the pair.
bool TUniteRelations::Creer(uint32_t b, uint32_t a) {
    TCommandeEnCours cmd(Unite.Commande(1, 0));
    // Declared before the bracket, so destroyed after it: the neighbours' cursors come back once
    // the bracket has closed.
    TPositionVoisine pa(*A), pb(*B);
    const uint32_t identA = IdentAvantCrochetRelations(*A, a), identB = IdentAvantCrochetRelations(*B, b);
    TCrochetTable crochet;
    // If record 5 had ident 40 before the bracket and has 97 inside it, the slot now holds another
    // record and the link is refused. Ident 0 never matches, so a neighbour without IdentDe is
    // refused too.
    if (!ToujoursLeMemeRelations(*A, a, identA) || !ToujoursLeMemeRelations(*B, b, identB)) return false;
    return CreerDansCrochet(b, a);
}

// On return the set holds the members actually linked: {3, 7, 9} becomes {3, 9} if 7 fails. It
// stays untouched when a does not exist at the start, and comes back empty when a changed during
// the update.
void TUniteRelations::CreerDuTableau(LongSet& ensemble, uint32_t a) {
    if (ensemble.Nombre == 0) return;
    TCommandeEnCours cmd(Unite.Commande(1, 1));
    TPositionVoisine pa(*A), pb(*B);
    if (!A->Existe(a)) return;
    const uint32_t identA = IdentAvantCrochetRelations(*A, a);
    const std::vector<uint32_t> copie = ValeursRelationsInternet(ensemble);
    std::vector<uint32_t> identsB;
    // Idents must be read before the bracket opens, since afterwards there would be nothing to
    // compare with.
    for (uint32_t b : copie) identsB.push_back(IdentAvantCrochetRelations(*B, b));
    LongSetVider(ensemble);
    TCrochetTable crochet;
    if (!ToujoursLeMemeRelations(*A, a, identA)) return;
    TAttenteTables attente(static_cast<uint32_t>(copie.size()));
    for (size_t i = 0; i < copie.size(); ++i) {
        if (ToujoursLeMemeRelations(*B, copie[i], identsB[i]) && CreerDansCrochet(copie[i], a)) LongSetAjouter(copie[i], ensemble);
        attente.Decompter();
    }
}

// Acts on the current record of the relation table, so callers position it first. AvantSuppression
// goes along with every deletion made through this unit.
void TUniteRelations::Supprimer() { Unite.Supprimer(Unite.Commande(3, 0), AvantSuppression); }

// The set holds record numbers of relations, not of members, and comes back empty whether or not
// each one could be reached.
void TUniteRelations::SupprimerDuTableau(LongSet& ensemble) {
    if (ensemble.Nombre == 0) return;
    TCommandeEnCours cmd(Unite.Commande(3, 1));
    TPositionSauvee position(Unite.Table());
    TCrochetTable crochet;
    const std::vector<uint32_t> copie = ValeursRelationsInternet(ensemble);
    LongSetVider(ensemble);
    TAttenteTables attente(static_cast<uint32_t>(copie.size()));
    for (uint32_t numero : copie) {
        if (StockageAllerAuRecord(Unite.Table(), numero)) Supprimer();
        attente.Decompter();
    }
}

// Returns numbers rather than visiting in place, so callers may delete pairs without disturbing
// the index walk. It moves the table's cursor, which the callers save. Member 0 gives an empty
// list.
std::vector<uint32_t> TUniteRelations::Relations(uint32_t index, uint32_t premier) {
    std::vector<uint32_t> numeros;
    if (premier == 0) return numeros;
    RelationInternet& r = Courante();
    // Clearing the other member makes the search key (premier, 0), which sorts before every real
    // pair of that member. With (4, 2), (4, 9) and (5, 1), member 4 on AB yields two records and
    // the walk stops at (5, 1).
    std::memset(&r, 0, sizeof r);
    (index == kIndexAB ? r.A : r.B) = premier;
    StockageChercherCle(Unite.Table(), index);
    for (bool ok = StockageStatut > 0; ok && (index == kIndexAB ? r.A : r.B) == premier;
         ok = StockageAllerAuSuivant(Unite.Table(), index))
        numeros.push_back(StockageNumeroRecordCourant(Unite.Table()));
    return numeros;
}

// Puts the relation and the opposite member on their records before each callback, which can then
// read both as current. True means the callback stopped the walk. The three cursors are restored
// on return.
bool TUniteRelations::Parcourir(uint32_t index, uint32_t premier, TableVoisine& autre, bool (*rappel)(void*),
                                void* donnees) {
    TPositionSauvee position(Unite.Table());
    TPositionVoisine pa(*A), pb(*B);
    for (uint32_t numero : Relations(index, premier)) {
        // A pair deleted by an earlier callback is still in the list; it can no longer be reached
        // and is skipped.
        if (!StockageAllerAuRecord(Unite.Table(), numero)) continue;
        const uint32_t membre = index == kIndexAB ? Courante().B : Courante().A;
        if (autre.AllerA) autre.AllerA(membre);
        if (rappel(donnees)) return true;
    }
    return false;
}

// Starts from the current record of A; without one the number is 0 and nothing is visited.
bool TUniteRelations::ParcourirB(bool (*rappel)(void*), void* donnees) {
    return Parcourir(kIndexAB, A->NumeroCourant ? A->NumeroCourant() : 0, *B, rappel, donnees);
}

uint32_t TUniteRelations::NombreB() {
    return CompterParcours([this](RappelRelation rappel, void* donnees) { return ParcourirB(rappel, donnees); });
}

bool TUniteRelations::ParcourirA(bool (*rappel)(void*), void* donnees) {
    return Parcourir(kIndexBA, B->NumeroCourant ? B->NumeroCourant() : 0, *A, rappel, donnees);
}

// Each number is made current again before Supprimer, which deletes whatever the table stands on.
void TUniteRelations::SupprimerRelationsDeA(uint32_t a) {
    TPositionSauvee position(Unite.Table());
    for (uint32_t numero : Relations(kIndexAB, a))
        if (StockageAllerAuRecord(Unite.Table(), numero)) Supprimer();
}

void TUniteRelations::SupprimerRelationsDeB(uint32_t b) {
    // The deletion subscribers call this for any class, so it must do nothing while the relation
    // table does not exist.
    if (!Unite.Table()) return;
    TPositionSauvee position(Unite.Table());
    for (uint32_t numero : Relations(kIndexBA, b))
        if (StockageAllerAuRecord(Unite.Table(), numero)) Supprimer();
}

TUniteRelations& UniteRelationsEvenementClasse() { return *UnitesRelationsInternet[0]; }
TUniteRelations& UniteRelationsGroupesClasses() { return *UnitesRelationsInternet[4]; }
TUniteRelations& UniteRelationsEvenementGroupe() { return *UnitesRelationsInternet[1]; }
TUniteRelations& UniteRelationsEvenementProfesseur() { return *UnitesRelationsInternet[2]; }
TUniteRelations& UniteRelationsInfoDiverseClasse() { return *UnitesRelationsInternet[3]; }

// The unit expression is evaluated inside each generated function, at call time, so these
// functions can be defined before the units exist.
#define TVL_DEFINIR_RELATIONS(Mot, MembreA, MembresA, MembreB, MembresB, unite)                                        \
    TVL_DEFINIR_FAMILLE(Relations##Mot, (unite).Unite)                                                                 \
    void Relations##Mot##InitialiserEnregistrement(RelationInternet& r) { (unite).Unite.InitialiserEnregistrement(&r); } \
    bool CreerRelation##Mot(uint32_t b, uint32_t a) { return (unite).Creer(b, a); }                                     \
    void CreerRelations##Mot##DuTableau(LongSet& ensemble, uint32_t a) { (unite).CreerDuTableau(ensemble, a); }         \
    void SupprimerRelation##Mot() { (unite).Supprimer(); }                                                              \
    void SupprimerRelations##Mot##DuTableau(LongSet& ensemble) { (unite).SupprimerDuTableau(ensemble); }                \
    bool MembreA##Parcourir##MembresB(RappelRelation rappel, void* donnees) { return (unite).ParcourirB(rappel, donnees); } \
    uint32_t MembreA##Nombre##MembresB() { return (unite).NombreB(); }                                                  \
    bool MembreB##Parcourir##MembresA(RappelRelation rappel, void* donnees) { return (unite).ParcourirA(rappel, donnees); }

// This line yields, among others, CreerRelationEvenementClasse, EvenementParcourirClasses,
// EvenementNombreClasses and ClasseParcourirEvenements.
TVL_DEFINIR_RELATIONS(EvenementClasse, Evenement, Evenements, Classe, Classes, UniteRelationsEvenementClasse())
TVL_DEFINIR_RELATIONS(EvenementGroupe, Evenement, Evenements, Groupe, Groupes, UniteRelationsEvenementGroupe())
TVL_DEFINIR_RELATIONS(EvenementProfesseur, Evenement, Evenements, Professeur, Professeurs,
                      UniteRelationsEvenementProfesseur())
TVL_DEFINIR_RELATIONS(InfoDiverseClasse, InfoDiverse, InfosDiverses, Classe, Classes, UniteRelationsInfoDiverseClasse())

// The agenda events, first member of three of the tables, as a neighbouring table.
TableVoisine VoisineEvenements() {
    TableVoisine t;
    t.Tag = ".IEV";
    // The table is asked for at each call, not captured once, so the functions answer 0 or false
    // while it is absent.
    auto table = [] { return UniteEvenements().Table(); };
    t.NumeroParIdent = [table](uint32_t ident) {
        if (!table()) return 0u;
        // Lookups by ident or number restore the events cursor; AllerA below moves it on purpose.
        TPositionSauvee position(table());
        return UniteEvenements().TrouverParIdent(ident) ? StockageNumeroRecordCourant(table()) : 0u;
    };
    t.IdentDe = [table](uint32_t numero) {
        if (!table()) return 0u;
        TPositionSauvee position(table());
        return StockageAllerAuRecord(table(), numero) ? EvenementCourant().Ident : 0u;
    };
    t.NumeroCourant = [table] { return table() ? StockageNumeroRecordCourant(table()) : 0u; };
    t.SauverPosition = [] { UniteEvenements().SauverPosition(); };
    t.RestaurerPosition = [] { UniteEvenements().RestaurerPosition(); };
    t.AllerA = [table](uint32_t numero) { return table() && numero != 0 && StockageAllerAuRecord(table(), numero); };
    return t;
}

void InitialiserRelationsInternet() {
    // The neighbours are filled before the units that point to them. They are namespace-scope
    // objects, so those pointers stay valid.
    TableEvenements = VoisineEvenements();
    TableClassesInternet = VoisineAbsente(".CLA");
    TableGroupesInternet = VoisineParTag(".GRO");
    TableProfesseursInternet = VoisineParTag(".PRO");
    TableInfosDiversesInternet = VoisineAbsente(".IID");
    TableVoisine* membres[kNombreUnites][2] = {{&TableEvenements, &TableClassesInternet},
                                               {&TableEvenements, &TableGroupesInternet},
                                               {&TableEvenements, &TableProfesseursInternet},
                                               {&TableInfosDiversesInternet, &TableClassesInternet},
                                               {&TableGroupesInternet, &TableClassesInternet}};
    for (int i = 0; i < kNombreUnites; ++i) {
        // The unit enters its slot before Initialiser is called, so ParTag can already find it
        // from then on.
        UnitesRelationsInternet[i] = std::make_unique<TUniteRelations>(DescriptionRelationsInternet(kDefinitions[i].Tag), membres[i][0],
                                                      membres[i][1]);
        UnitesRelationsInternet[i]->Unite.Initialiser();
        InscrireUniteTable(kDefinitions[i].Tag, UnitesRelationsInternet[i]->Unite);
    }
    // Deleting an InfoDiverse-Classe link first removes its web answers, also when the link goes
    // through a batch or through the deletion of its class.
    UnitesRelationsInternet[3]->AvantSuppression = [] {
        WebDonnees.SupprimerReponsesClasseInfoDiverse();
    };
    EvenementsDe(".CLA").AbonnerAvantSuppression(kAbonneRelationsInternet, [](uint32_t classe) {
        UniteRelationsInfoDiverseClasse().SupprimerRelationsDeB(classe);
        UniteRelationsEvenementClasse().SupprimerRelationsDeB(classe);
    });
    // Walks the whole table and compares B, instead of using the BA index. Returning false keeps
    // the walk going, so all of the teacher's links are met.
    EvenementsDe(".PRO").AbonnerAvantSuppression(kAbonneRelationsInternet, [](uint32_t professeur) {
        TUniteRelations& liens = UniteRelationsEvenementProfesseur();
        if (!liens.Unite.Table()) return;
        ParcourirNumeros(liens.Unite.Table(), [&] {
            if (liens.Courante().B == professeur) liens.Supprimer();
            return false;
        });
    });
}

void FinaliserRelationsInternet() {
    // Unsubscribing comes first: the callbacks dereference the units, which the last loop destroys
    // in reverse order of creation.
    EvenementsEnregistrements.Desabonner(kAbonneRelationsInternet);
    WebDonnees = {};
    for (int i = kNombreUnites - 1; i >= 0; --i) UnitesRelationsInternet[i].reset();
}

} // namespace tvl

#undef TVL_DEFINIR_RELATIONS
