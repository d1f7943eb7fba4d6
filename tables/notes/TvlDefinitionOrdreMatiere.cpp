/*
 * Builds, for one class, a table of lines that gather its main services by subject and teacher,
 * then lets these lines be renumbered, moved, shown or hidden, and named. OrdreMatieresConstruire
 * fills the table from the services list and the other functions work on the result. Order and
 * visibility belong to the services: a move writes them there and rebuilds the table, while
 * numbering and visibility changes update the line in place as well. One table, its cursor and the
 * last class built are shared by the whole file, so it serves one class at a time.
 */
#include "tables/notes/TvlDefinitionOrdreMatiere.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "recordstore/Stockage.h"
#include "tables/CrochetsTables.h"
#include "tables/notes/ListeServices.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

namespace tvl {

namespace {

// Positions are taken and turned back into records through this same index; using two different
// ones would name the wrong record.
constexpr uint32_t kIndexNoms = 2; // subjects, teachers and groups by name
constexpr int32_t kLignesParMatiere = 2;

TTableStockage* TableDefinitionOrdreMatiere = nullptr;
// Kept so that a move can rebuild the lines without being given the class again.
uint32_t ClasseConstruite = 0;

// The reference shows whichever record is current: after a cursor move it no longer describes the
// earlier line.
LigneOrdreMatiere& L() { return EnregistrementCourant<LigneOrdreMatiere>(TableDefinitionOrdreMatiere); }

// Copies the set, which counts from 1, into a vector that no longer depends on the line's buffer.
std::vector<uint32_t> ServicesDefinitionOrdreMatiere(const LigneOrdreMatiere& l) {
    std::vector<uint32_t> v;
    for (uint32_t i = 1; i <= l.Services.Nombre; ++i) v.push_back(l.Services[i]);
    return v;
}

// The rank of a record in name order, 0 for no record or no table. Comparing ranks therefore
// compares names.
uint32_t Position(TTableStockage* t, uint32_t numero) { return t && numero ? StockagePositionDuRecord(t, numero, kIndexNoms) : 0; }

// The lines in index-1 order, as record numbers: a rewrite may move a line within the index.
std::vector<uint32_t> LignesDansLOrdre() {
    std::vector<uint32_t> lignes;
    if (!TableDefinitionOrdreMatiere) return lignes;
    TPositionSauvee position(TableDefinitionOrdreMatiere);
    for (bool ok = StockageAllerAuPremier(TableDefinitionOrdreMatiere, kIndexOrdreMatieres); ok; ok = StockageAllerAuSuivant(TableDefinitionOrdreMatiere, kIndexOrdreMatieres))
        lignes.push_back(StockageNumeroRecordCourant(TableDefinitionOrdreMatiere));
    return lignes;
}

// The names of a set of positions in a table's name order, each once, in that order.
std::string Noms(const LongSet& positions, TTableStockage* t, std::string (*nom)(uint32_t numero)) {
    std::vector<uint32_t> p;
    for (uint32_t i = 1; i <= positions.Nombre; ++i)
        if (positions[i] != 0) p.push_back(positions[i]);
    // Sorting ranks puts the names in order, and unique needs equal values side by side. Ranks 7,
    // 0, 3, 7 lose the 0 above and end as 3, 7.
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    std::string texte;
    for (uint32_t x : p)
        if (const uint32_t numero = t ? StockageRecordALaPosition(t, x, kIndexNoms) : 0) texte += nom(numero) + " ";
    return texte;
}

std::string NomGroupeDefinitionOrdreMatiere(uint32_t groupe) {
    std::string s;
    GroupeDonnerNomDe(groupe, s);
    return s;
}

std::string NomProfesseurDefinitionOrdreMatiere(uint32_t professeur) { return FormaterNomPrenomProfesseur(professeur, false, true); }

// Gives the services of the line at that record number an order.
void OrdonnerServices(uint32_t ligne, int32_t ordre) {
    if (!StockageAllerAuRecord(TableDefinitionOrdreMatiere, ligne)) return;
    ServicesModifierOrdreDansReleve(ServicesDefinitionOrdreMatiere(L()), ordre);
}

} // namespace

TTableStockage* OrdreMatieresTable() { return TableDefinitionOrdreMatiere; }
LigneOrdreMatiere& LigneOrdreMatiereCourante() { return L(); }

void OrdreMatieresDefinirTable() {
    OrdreMatieresLibererTable();
    StockageCreerTable(TableDefinitionOrdreMatiere, 0, sizeof(LigneOrdreMatiere), 3);
    // Key parts are given as addresses inside the record buffer, so the table has to be created
    // first.
    const LigneOrdreMatiere& b = L();
    StockageDefinirIndex(TableDefinitionOrdreMatiere, kIndexOrdreMatieres, 3, true);
    StockageDefinirPartieCle(TableDefinitionOrdreMatiere, kIndexOrdreMatieres, 1, &b.Ordre, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableDefinitionOrdreMatiere, kIndexOrdreMatieres, 2, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableDefinitionOrdreMatiere, kIndexOrdreMatieres, 3, &b.Professeur, 4, ComparerCardinal);
    // A second line with the same subject and teacher is refused here, which is how
    // OrdreMatieresConstruire finds out that a service must join an existing line.
    StockageDefinirIndex(TableDefinitionOrdreMatiere, kIndexMatiereProfesseur, 2, true);
    StockageDefinirPartieCle(TableDefinitionOrdreMatiere, kIndexMatiereProfesseur, 1, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableDefinitionOrdreMatiere, kIndexMatiereProfesseur, 2, &b.Professeur, 4, ComparerCardinal);
    StockageDefinirIndex(TableDefinitionOrdreMatiere, kIndexMatiere, 1, false);
    StockageDefinirPartieCle(TableDefinitionOrdreMatiere, kIndexMatiere, 1, &b.Matiere, 4, ComparerCardinal);
}

// The sets can be reached only through their records, so they are released line by line before the
// table goes. The null pointer left at the end makes a second call harmless.
void OrdreMatieresLibererTable() {
    if (!TableDefinitionOrdreMatiere) return;
    for (uint32_t numero : LignesDansLOrdre()) {
        if (!StockageAllerAuRecord(TableDefinitionOrdreMatiere, numero)) continue;
        LongSetLiberer(L().Services);
        LongSetLiberer(L().Groupes);
        LongSetLiberer(L().Professeurs);
    }
    StockageLibererTable(TableDefinitionOrdreMatiere);
    TableDefinitionOrdreMatiere = nullptr;
}

void OrdreMatieresConstruire(uint32_t classe) {
    TTableStockage* services = UniteServices().Table();
    TTableStockage* matieres = UniteMatieres().Table();
    TPositionSauvee gardeServices(services);
    TPositionSauvee gardeMatieres(matieres);
    OrdreMatieresDefinirTable();
    ClasseConstruite = classe;
    // With class 0 the table still exists but is empty, so the other functions find no line.
    if (!services || classe == 0) return;
    ConstruireListeServices(kListeParClasses, {classe}, true, classe);
    TTableStockage* groupes = UniteGroupes().Table();
    TTableStockage* professeurs = UniteProfesseurs().Table();
    for (const LigneService& rang : ListeServices().Lignes) {
        // Sub-services follow their main service's line.
        if (!rang.Gardee || rang.SousService || !StockageAllerAuRecord(services, rang.Service)) continue;
        // A copy, so the values stay put whatever happens to the services cursor.
        const Service s = ServiceCourant();
        if (!s.Principal) continue;
        LigneOrdreMatiere& l = L();
        std::memset(&l, 0, sizeof l);
        // Order and visibility come from the service that creates the line. If a service of order
        // 2 opens it and one of order 5 joins, the line keeps 2.
        l.Ordre = s.OrdreDansReleve;
        l.Visible = s.VisibleDansReleve;
        // The subject is stored as its name rank, not its record number, so equal orders fall back
        // to alphabetical order. Renaming or adding subjects can make the rank stale until the
        // next build.
        l.Matiere = static_cast<int32_t>(Position(matieres, s.Matiere));
        l.Professeur = static_cast<int32_t>(s.Professeur);
        l.NombreLignes = kLignesParMatiere;
        const uint32_t groupe = Position(groupes, s.Groupe);
        StockageAjouterRecord(TableDefinitionOrdreMatiere);
        if (StockageStatut == 1) {
            LongSetInitialiser(L().Services);
            LongSetInitialiser(L().Groupes);
            LongSetInitialiser(L().Professeurs);
        } else {
            // A line of that subject and teacher exists: the service joins it.
            L().Matiere = static_cast<int32_t>(Position(matieres, s.Matiere));
            L().Professeur = static_cast<int32_t>(s.Professeur);
            StockageChercherCle(TableDefinitionOrdreMatiere, kIndexMatiereProfesseur);
            if (StockageStatut != 1) continue;
        }
        LongSetAjouterEnFin(rang.Service, L().Services);
        if (groupe != 0) LongSetAjouter(groupe, L().Groupes);
        // A service without a teacher adds 0 and joined services repeat the same rank; Noms drops
        // both.
        LongSetAjouterEnFin(Position(professeurs, s.Professeur), L().Professeurs);
        // The record was added before its sets were filled, so this second write stores them.
        StockageModifierRecord(TableDefinitionOrdreMatiere);
    }
}

uint32_t OrdreMatieresNombre() { return TableDefinitionOrdreMatiere ? StockageNombreRecords(TableDefinitionOrdreMatiere) : 0; }

void OrdreMatieresNumeroter() {
    int32_t position = 0;
    // The walk uses a list taken beforehand, because changing the order moves a line within the
    // index being followed. Orders 0, 0, 5 become 1, 2, 3.
    for (uint32_t numero : LignesDansLOrdre()) {
        if (!StockageAllerAuRecord(TableDefinitionOrdreMatiere, numero)) continue;
        ++position;
        ServicesModifierOrdreDansReleve(ServicesDefinitionOrdreMatiere(L()), position);
        L().Ordre = position;
        StockageModifierRecord(TableDefinitionOrdreMatiere);
    }
}

void OrdreMatieresEnregistrer() {
    TCrochetTable crochet;
    OrdreMatieresNumeroter();
}

void OrdreMatieresOrdreAlphabetique() {
    for (uint32_t numero : LignesDansLOrdre()) {
        if (!StockageAllerAuRecord(TableDefinitionOrdreMatiere, numero)) continue;
        // Subject ranks serve as temporary orders, then the numbering makes them consecutive.
        // Lines of rank 4 with teacher 12, rank 9 with teacher 3 and rank 4 with teacher 5 become
        // 2, 3 and 1: within a subject, the teacher's record number decides.
        L().Ordre = L().Matiere;
        StockageModifierRecord(TableDefinitionOrdreMatiere);
    }
    OrdreMatieresEnregistrer();
}

bool OrdreMatieresAllerALigne(uint32_t position) {
    return TableDefinitionOrdreMatiere && position >= 1 && StockageAllerALaPosition(TableDefinitionOrdreMatiere, kIndexOrdreMatieres, position);
}

// The line gets a - 1 (0 stays 0) and the one above c + 1 (-1 stays -1).
bool OrdreMatieresMonter(uint32_t position) {
    if (position < 2 || !OrdreMatieresAllerALigne(position)) return false;
    {
        // The inner block ends this saved position before the rebuild, which frees the table it
        // refers to.
        TPositionSauvee garde(TableDefinitionOrdreMatiere);
        const uint32_t ligne = StockageNumeroRecordCourant(TableDefinitionOrdreMatiere);
        const int32_t a = L().Ordre;
        if (!OrdreMatieresAllerALigne(position - 1)) return false;
        const uint32_t precedente = StockageNumeroRecordCourant(TableDefinitionOrdreMatiere);
        const int32_t c = L().Ordre;
        // Both orders and record numbers were read first, since this call moves the cursor. Orders
        // 2 and 3 become 3 and 2; the exchange counts on neighbours being consecutive, as the
        // numbering leaves them.
        OrdonnerServices(ligne, a == 0 ? 0 : a - 1);
        OrdonnerServices(precedente, c == -1 ? -1 : c + 1);
    }
    // Only the services were changed, so the lines show the new order after being built again.
    // Record numbers and the current line from before the call no longer hold.
    OrdreMatieresConstruire(ClasseConstruite);
    return true;
}

// The mirror image: the line gets a + 1 (-1 stays -1) and the one below c - 1 (0 stays 0).
bool OrdreMatieresDescendre(uint32_t position) {
    // The last line has nothing below it to exchange with and is refused.
    if (position < 1 || position >= OrdreMatieresNombre() || !OrdreMatieresAllerALigne(position)) return false;
    {
        TPositionSauvee garde(TableDefinitionOrdreMatiere);
        const uint32_t ligne = StockageNumeroRecordCourant(TableDefinitionOrdreMatiere);
        const int32_t a = L().Ordre;
        if (!OrdreMatieresAllerALigne(position + 1)) return false;
        const uint32_t suivante = StockageNumeroRecordCourant(TableDefinitionOrdreMatiere);
        const int32_t c = L().Ordre;
        OrdonnerServices(ligne, a == -1 ? -1 : a + 1);
        OrdonnerServices(suivante, c == 0 ? 0 : c - 1);
    }
    OrdreMatieresConstruire(ClasseConstruite);
    return true;
}

bool OrdreMatieresBasculerVisibilite(uint32_t position) {
    if (!OrdreMatieresAllerALigne(position)) return false;
    // Visibility is in no index key, so the line keeps its place and no rebuild is needed. Joined
    // services that differed all take the line's new value.
    L().Visible = L().Visible ? 0 : 1;
    StockageModifierRecord(TableDefinitionOrdreMatiere);
    if (StockageStatut != 0) return false;
    ServicesModifierVisibiliteDansReleve(ServicesDefinitionOrdreMatiere(L()), L().Visible != 0);
    return true;
}

std::string OrdreMatieresLibelleMatiere() {
    TTableStockage* matieres = UniteMatieres().Table();
    if (!TableDefinitionOrdreMatiere || !matieres) return {};
    // Turns the stored rank back into a record number; the text stays empty when none is found.
    const uint32_t matiere = StockageRecordALaPosition(matieres, static_cast<uint32_t>(L().Matiere), kIndexNoms);
    std::string texte;
    if (matiere) LireLibelleMatiere(matiere, false, texte);
    return texte;
}

std::string OrdreMatieresLibellesGroupes() { return TableDefinitionOrdreMatiere ? Noms(L().Groupes, UniteGroupes().Table(), NomGroupeDefinitionOrdreMatiere) : std::string(); }

std::string OrdreMatieresLibellesProfesseurs() {
    return TableDefinitionOrdreMatiere ? Noms(L().Professeurs, UniteProfesseurs().Table(), NomProfesseurDefinitionOrdreMatiere) : std::string();
}

} // namespace tvl
