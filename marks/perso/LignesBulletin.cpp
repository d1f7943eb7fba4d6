/*
 * Builds, for one class, a table of report-card lines, one per subject and teacher pair of its
 * main services, and keeps the sub-services beside it as rows of each line. A build reads the
 * services into lines; edits then change either the services directly or the lines, which
 * RenumeroterLignesBulletin carries back to the services before a new build reads them again. Most
 * functions act on the table's current line, so the caller places it first and places it again
 * after calls that walk the table. The table, the rows and the class they were built for are
 * shared here, and each build replaces them.
 */
#include "marks/perso/LignesBulletin.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "recordstore/Stockage.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/notes/ListeServices.h"
#include "tables/services/ServicesParcours.h"
#include "tables/ShortString.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/UniteTable.h"

namespace tvl {

namespace {

// Subjects, sub-subjects, groups, teachers and super-subjects by name or label.
constexpr uint32_t kIndexNomsLignesBulletin = 2;
// The templates' teachers option is always on after a read.
constexpr uint8_t kProfesseursAffiches = 1;

// One row under a line. Row 0 is the line's own and the others are its sub-services;
// EstSousMatiere tells whether Numero is to be read in the sub-subjects or in the subjects.
struct SousLigne {
    uint32_t RangListe = 0;
    uint32_t Cle = 0; // 0 for the line's own row
    uint8_t EstSousMatiere = 0;
    uint32_t Numero = 0; // the sub-subject's or the subject's record number
    uint32_t Professeur = 0;
    uint32_t Groupe = 0; // record number, 0 none
};

TTableStockage* TableLignesBulletin = nullptr;
// The class of the last build, set even when that build leaves the table empty. The rebuilds and
// the class-wide changes below take their class from here.
uint32_t ClasseConstruite = 0;
// The rows of each line (record number), its own first, then its sub-services by sub-subject.
std::map<uint32_t, std::vector<SousLigne>> SousLignesLignesBulletin;

// Gives the table's current record in place, not a copy: moving to another line changes what a
// reference taken earlier shows. Code that needs a line's values after a move copies them first.
LigneBulletin& L_LignesBulletin() { return EnregistrementCourant<LigneBulletin>(TableLignesBulletin); }

TTableStockage* TServices() { return UniteServices().Table(); }

// Turns a record number into its rank in the name index, 0 when there is no table or no number.
// Lines hold subjects and groupings as such ranks, so comparing two of these numbers compares the
// names' order. RecordALaPositionLignesBulletin is the way back.
uint32_t PositionLignesBulletin(TTableStockage* t, uint32_t numero) { return t && numero ? StockagePositionDuRecord(t, numero, kIndexNomsLignesBulletin) : 0; }
uint32_t RecordALaPositionLignesBulletin(TTableStockage* t, uint32_t position) {
    return t && position ? StockageRecordALaPosition(t, position, kIndexNomsLignesBulletin) : 0;
}

// Copies the line's service record numbers out of its set, which counts from 1. The copy stays
// usable after a rebuild has released the set.
std::vector<uint32_t> Services(const LigneBulletin& l) {
    std::vector<uint32_t> v;
    for (uint32_t i = 1; i <= l.Services.Nombre; ++i) v.push_back(l.Services[i]);
    return v;
}

bool AllerService(uint32_t n) { return TServices() && StockageAllerAuRecord(TServices(), n); }

bool Aller(uint32_t ligne) { return TableLignesBulletin && StockageAllerAuRecord(TableLignesBulletin, ligne); }

void Reecrire() { StockageModifierRecord(TableLignesBulletin); }

// Turns the grouping's rank held by a line into the identifier that the services' presentation
// carries. A negative rank means no grouping and gives 0.
uint32_t IdentRegroupement(int32_t position) {
    if (position < 0) return 0;
    const uint32_t numero = RecordALaPositionLignesBulletin(UniteSurMatieres().Table(), static_cast<uint32_t>(position));
    return numero ? IdentSurMatiere(numero) : 0;
}

void DefinirTables() {
    // The former table goes first, along with the sets its lines own.
    LibererLignesBulletin();
    StockageCreerTable(TableLignesBulletin, 0, sizeof(LigneBulletin), 3);
    // The key parts below are declared by the addresses of fields in the table's own record, so
    // the table must exist before this reference is taken.
    const LigneBulletin& b = L_LignesBulletin();
    StockageDefinirIndex(TableLignesBulletin, kIndexLignesAffichage, 5, true);
    StockageDefinirPartieCle(TableLignesBulletin, kIndexLignesAffichage, 1, &b.Ordre, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableLignesBulletin, kIndexLignesAffichage, 2, &b.SousOrdre, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableLignesBulletin, kIndexLignesAffichage, 3, &b.Regroupement, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableLignesBulletin, kIndexLignesAffichage, 4, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableLignesBulletin, kIndexLignesAffichage, 5, &b.Professeur, 4, ComparerCardinal);
    // Subject and teacher together identify a line. The build relies on this index to have a
    // second service of the same pair refused, and then to find the line already there.
    StockageDefinirIndex(TableLignesBulletin, kIndexLignesMatiereProfesseur, 2, true);
    StockageDefinirPartieCle(TableLignesBulletin, kIndexLignesMatiereProfesseur, 1, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableLignesBulletin, kIndexLignesMatiereProfesseur, 2, &b.Professeur, 4, ComparerCardinal);
    StockageDefinirIndex(TableLignesBulletin, kIndexLignesMatiere, 1, false);
    StockageDefinirPartieCle(TableLignesBulletin, kIndexLignesMatiere, 1, &b.Matiere, 4, ComparerCardinal);
}

// The display bytes of a line from its first main service.
void LireOptions(LigneBulletin& l, const Service& s) {
    l.EstRegroupe = s.EstRegroupe;
    l.ProfesseursAffiches = kProfesseursAffiches;
    l.AfficherSousServices = s.AfficherSousServices;
    l.AfficherMoyennesSousServices = s.AfficherMoyennesSousServices;
    l.AfficherMoyenneMatiere = s.AfficherMoyenneMatiere;
    l.AfficherMoyenneRegroupement = s.AfficherMoyenneRegroupement;
    l.SaisieAppreciationSousServices = s.SaisieAppreciationSousServices;
    l.EnseignantResponsable = s.AfficherEnseignantResponsable;
    l.AfficherEnseignantsSousServices = s.AfficherEnseignantsSousServices;
    l.AfficherEnseignantsSurMemeLigne = s.AfficherEnseignantsSurMemeLigne;
    l.AfficherSousMatiereEtEnseignant = s.AfficherSousMatiereEtEnseignant;
    l.AfficherSousMatieres = s.AfficherSousMatieres;
    l.Personnalise = s.Personnalise;
}

// The return path of LireOptions: what a line holds, in the form the services are compared with
// and given. An option read there but left out here would not follow a line back to its services.
// The order, sub-order and grouped flag come from the caller, and the grouping goes from rank to
// identifier.
PresentationService Presentation(const LigneBulletin& l, int32_t ordre, int32_t sousOrdre, uint8_t estRegroupe) {
    PresentationService p;
    p.Ordre = ordre;
    p.SousOrdre = sousOrdre;
    p.IdentRegroupement = IdentRegroupement(l.Regroupement);
    p.EstRegroupe = estRegroupe;
    p.AfficherSousServices = l.AfficherSousServices;
    p.AfficherMoyennesSousServices = l.AfficherMoyennesSousServices;
    p.AfficherMoyenneMatiere = l.AfficherMoyenneMatiere;
    p.AfficherMoyenneRegroupement = l.AfficherMoyenneRegroupement;
    p.SaisieAppreciationSousServices = l.SaisieAppreciationSousServices;
    p.AfficherEnseignantResponsable = l.EnseignantResponsable;
    p.AfficherEnseignantsSousServices = l.AfficherEnseignantsSousServices;
    p.AfficherEnseignantsSurMemeLigne = l.AfficherEnseignantsSurMemeLigne;
    p.AfficherSousMatiereEtEnseignant = l.AfficherSousMatiereEtEnseignant;
    p.AfficherSousMatieres = l.AfficherSousMatieres;
    p.Personnalise = l.Personnalise;
    return p;
}

// Each main service of the line (record numbers) changed by `changer` and rewritten; a write the
// store refuses is skipped and the walk goes on.
template <class F>
void ModifierServicesLigne(const std::vector<uint32_t>& services, F changer) {
    if (!TServices()) return;
    // The walk moves the services table, so its position is put back on leaving.
    TPositionSauvee garde(TServices());
    for (uint32_t n : services) {
        if (!AllerService(n)) continue;
        Service r = ServiceCourant();
        changer(r);
        // The change is made on a copy and compared byte by byte with the stored record, so a
        // service that already holds the wanted values costs no write.
        if (std::memcmp(&r, &ServiceCourant(), sizeof r) != 0) ServiceModifier(r);
    }
}

// Reads whichever service list was built last, so ConstruireListeServices must have run for the
// wanted class just before.
std::vector<uint32_t> MainServicesDeLaClasse() {
    std::vector<uint32_t> v;
    for (const LigneService& r : ListeServices().Lignes)
        if (!r.SousService) v.push_back(r.Service);
    return v;
}

// Joins the names found at the positions of a set, in name order and without repeats, each
// followed by a space. With positions 7, 3, 7 the name at 3 comes first, then the one at 7 once. A
// position 0 stands for no record and adds a lone space when avecZero is set, otherwise nothing.
std::string Noms(const LongSet& positions, TTableStockage* t, std::string (*nom)(uint32_t numero), bool avecZero) {
    std::vector<uint32_t> p;
    for (uint32_t i = 1; i <= positions.Nombre; ++i) p.push_back(positions[i]);
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    std::string texte;
    for (uint32_t x : p) {
        if (x == 0) {
            if (avecZero) texte += " ";
            continue;
        }
        if (const uint32_t numero = RecordALaPositionLignesBulletin(t, x)) texte += nom(numero) + " ";
    }
    return texte;
}

std::string NomGroupeLignesBulletin(uint32_t groupe) {
    std::string s;
    GroupeDonnerNomDe(groupe, s);
    return s;
}

std::string NomProfesseur(uint32_t professeur) { return FormaterNomPrenomProfesseur(professeur, true, false); }

// Row n of the current line, 0 being its own row, or null when there is no table, no rows for the
// line or n is past the end. The pointer leads into the shared rows and dies with the next build.
const SousLigne* RangLignesBulletin(uint32_t n) {
    if (!TableLignesBulletin) return nullptr;
    const auto it = SousLignesLignesBulletin.find(StockageNumeroRecordCourant(TableLignesBulletin));
    if (it == SousLignesLignesBulletin.end() || n >= it->second.size()) return nullptr;
    return &it->second[n];
}

// The grouping of a line, for the moves: its order and how many lines share it.
bool EstDansRegroupement(const LigneBulletin& l) { return l.Regroupement >= 0; }

} // namespace

TTableStockage* LignesBulletinTable() { return TableLignesBulletin; }
LigneBulletin& LigneBulletinCourante() { return L_LignesBulletin(); }
uint32_t ClasseLignesBulletin() { return ClasseConstruite; }

void LibererLignesBulletin() {
    // The rows are keyed by the table's record numbers, which mean nothing once the table is gone.
    SousLignesLignesBulletin.clear();
    if (!TableLignesBulletin) return;
    for (uint32_t numero : LignesBulletinDansLOrdre()) {
        if (!Aller(numero)) continue;
        // Each line owns three sets outside its fixed-size record. They must be released line by
        // line while the table can still be walked, before the table itself is freed.
        LongSetLiberer(L_LignesBulletin().Services);
        LongSetLiberer(L_LignesBulletin().Groupes);
        LongSetLiberer(L_LignesBulletin().Professeurs);
    }
    StockageLibererTable(TableLignesBulletin);
    TableLignesBulletin = nullptr;
}

// Returns a snapshot of the record numbers in display order and leaves the current line where it
// was. Callers that rewrite order fields walk this list rather than the index, because a rewrite
// moves the line within the index.
std::vector<uint32_t> LignesBulletinDansLOrdre() {
    std::vector<uint32_t> lignes;
    if (!TableLignesBulletin) return lignes;
    TPositionSauvee position(TableLignesBulletin);
    for (bool ok = StockageAllerAuPremier(TableLignesBulletin, kIndexLignesAffichage); ok; ok = StockageAllerAuSuivant(TableLignesBulletin, kIndexLignesAffichage))
        lignes.push_back(StockageNumeroRecordCourant(TableLignesBulletin));
    return lignes;
}

uint32_t LignesBulletinNombre() { return TableLignesBulletin ? StockageNombreRecords(TableLignesBulletin) : 0; }

// Positions count from 1 in display order, so 0 is refused here, and LignesBulletinPosition
// returns 0 for a line it cannot look up.
bool LignesBulletinAllerALigne(uint32_t position) {
    return TableLignesBulletin && position >= 1 && StockageAllerALaPosition(TableLignesBulletin, kIndexLignesAffichage, position);
}

uint32_t LignesBulletinPosition(uint32_t ligne) {
    return TableLignesBulletin && ligne ? StockagePositionDuRecord(TableLignesBulletin, ligne, kIndexLignesAffichage) : 0;
}

// Rebuilds the table from the stored services; changes made to lines and not yet carried to the
// services are lost. The positions of the services and subjects tables are restored on leaving.
// With class 0 or no services table the result is an empty table.
void ConstruireLignesBulletinClasse(uint32_t classe) {
    TTableStockage* services = TServices();
    TTableStockage* matieres = UniteMatieres().Table();
    TPositionSauvee gardeServices(services);
    TPositionSauvee gardeMatieres(matieres);
    DefinirTables();
    ClasseConstruite = classe;
    if (!services || classe == 0) return;
    ConstruireListeServices(kListeParClasses, {classe}, true, classe);
    TTableStockage* groupes = UniteGroupes().Table();
    TTableStockage* professeurs = UniteProfesseurs().Table();
    TTableStockage* sousMatieres = UniteSousMatieres().Table();
    TTableStockage* surMatieres = UniteSurMatieres().Table();
    // The line that the sub-services met next belong to. The list is expected to give a main
    // service before its sub-services.
    uint32_t derniere = 0;
    for (uint32_t rang = 0; rang < ListeServices().Lignes.size(); ++rang) {
        const LigneService& ls = ListeServices().Lignes[rang];
        if (!ls.Gardee || !StockageAllerAuRecord(services, ls.Service)) continue;
        const Service s = ServiceCourant();
        const uint32_t groupe = PositionLignesBulletin(groupes, ls.Groupe);
        if (!ls.SousService) {
            LigneBulletin& l = L_LignesBulletin();
            std::memset(&l, 0, sizeof l);
            // An order of 0 in the service means it was never placed. It becomes -1, which
            // RenumeroterLignesBulletin takes as a line to be given a new order, while the
            // sub-order starts at 1.
            l.Ordre = s.Ordre == 0 ? -1 : s.Ordre;
            l.SousOrdre = s.SousOrdre == 0 ? 1 : s.SousOrdre;
            LireOptions(l, s);
            l.Regroupement = s.Regroupement && surMatieres ? static_cast<int32_t>(PositionLignesBulletin(surMatieres, s.Regroupement)) : -1;
            // A grouping whose super-subject is not found has rank 0, and counts as no grouping.
            if (l.Regroupement == 0) l.Regroupement = -1;
            l.Matiere = static_cast<int32_t>(PositionLignesBulletin(matieres, s.Matiere));
            l.Professeur = static_cast<int32_t>(s.Professeur);
            StockageAjouterRecord(TableLignesBulletin);
            // A status of 1 is a successful add. The sets are initialised after it, on the stored
            // record, and the line receives its own row 0, which the code below counts on being
            // present.
            if (StockageStatut == 1) {
                LongSetInitialiser(L_LignesBulletin().Services);
                LongSetInitialiser(L_LignesBulletin().Groupes);
                LongSetInitialiser(L_LignesBulletin().Professeurs);
                SousLigne propre;
                propre.RangListe = rang;
                propre.Numero = s.Matiere;
                propre.Professeur = s.Professeur;
                SousLignesLignesBulletin[StockageNumeroRecordCourant(TableLignesBulletin)] = {propre};
            } else {
                // A line of that subject and teacher exists: one line for both groups.
                L_LignesBulletin().Matiere = static_cast<int32_t>(PositionLignesBulletin(matieres, s.Matiere));
                L_LignesBulletin().Professeur = static_cast<int32_t>(s.Professeur);
                StockageChercherCle(TableLignesBulletin, kIndexLignesMatiereProfesseur);
                if (StockageStatut != 1) {
                    // Without a line to attach to, the sub-services that follow are dropped
                    // instead of landing under the previous line.
                    derniere = 0;
                    continue;
                }
            }
            derniere = StockageNumeroRecordCourant(TableLignesBulletin);
            // Both paths meet here, so a line shared by two groups gathers the services and groups
            // of both. Services go in by record number, groups and teachers by rank in their name
            // index.
            LongSetAjouterEnFin(ls.Service, L_LignesBulletin().Services);
            LongSetAjouterEnFin(groupe, L_LignesBulletin().Groupes);
            LongSetAjouterEnFin(PositionLignesBulletin(professeurs, s.Professeur), L_LignesBulletin().Professeurs);
            Reecrire();
        } else if (derniere != 0 && Aller(derniere)) {
            SousLigne x;
            x.RangListe = rang;
            x.EstSousMatiere = ls.SousMatiere != 0;
            x.Numero = ls.SousMatiere ? ls.SousMatiere : s.Matiere;
            // The sort key is the rank of the name, so that the rows can be put in order by
            // comparing numbers.
            x.Cle = x.EstSousMatiere ? PositionLignesBulletin(sousMatieres, ls.SousMatiere) : PositionLignesBulletin(matieres, s.Matiere);
            x.Professeur = s.Professeur;
            x.Groupe = ls.Groupe;
            auto& rangs = SousLignesLignesBulletin[derniere];
            // A line met twice (two groups) keeps one row per sub-subject.
            const bool deja = std::any_of(rangs.begin() + 1, rangs.end(), [&](const SousLigne& y) {
                return y.Numero == x.Numero && y.EstSousMatiere == x.EstSousMatiere && y.Professeur == x.Professeur;
            });
            if (!deja) rangs.push_back(x);
            // One sub-service with a teacher other than the line's is enough to mark the line as
            // having several, which changes the number of text rows it takes. This runs even when
            // the row itself was a repeat.
            if (s.Professeur != static_cast<uint32_t>(L_LignesBulletin().Professeur)) {
                L_LignesBulletin().PlusieursProfesseurs = 1;
                LongSetAjouterEnFin(PositionLignesBulletin(professeurs, s.Professeur), L_LignesBulletin().Professeurs);
                Reecrire();
            }
        }
    }
    // Row 0 stays in front, since the row functions read it as the line's own. The stable sort
    // keeps rows with equal keys in the order they were met.
    for (auto& [ligne, rangs] : SousLignesLignesBulletin)
        std::stable_sort(rangs.begin() + 1, rangs.end(), [](const SousLigne& a, const SousLigne& b) { return a.Cle < b.Cle; });
    for (uint32_t numero : LignesBulletinDansLOrdre()) {
        if (!Aller(numero)) continue;
        LigneBulletin& l = L_LignesBulletin();
        // Counted once the rows are complete: three rows, the line's own included, give 2
        // sub-rows. The height comes next because it depends on that count and on the line being
        // current.
        l.NombreSousLignes = static_cast<int32_t>(SousLignesLignesBulletin[numero].size()) - 1;
        l.NombreLignes = static_cast<int32_t>(NombreLignesAffichees(static_cast<uint32_t>(l.NombreSousLignes)));
        // A line without sub-rows shows its average whatever the option says.
        l.MoyenneAffichee = uint8_t(l.AfficherMoyenneMatiere || l.NombreSousLignes == 0);
        Reecrire();
    }
}

// Text rows taken by the current line for n sub-rows. One teacher, the responsible teacher shown,
// sub-services shown and n = 2 give 1 + 1 + 2 = 4. With several teachers, sub-subjects and
// teachers both shown and each on its own row, n is added twice: 1 + 1 + 2 + 2 = 6.
uint32_t NombreLignesAffichees(uint32_t n) {
    if (!TableLignesBulletin) return 1;
    const LigneBulletin& l = L_LignesBulletin();
    const bool profs = l.ProfesseursAffiches != 0;
    uint32_t lignes = 1;
    if (profs && (l.EnseignantResponsable || l.AfficherEnseignantsSurMemeLigne)) ++lignes;
    if (l.AfficherSousServices && (!l.PlusieursProfesseurs || l.AfficherSousMatieres)) lignes += n;
    if (l.PlusieursProfesseurs && profs && l.AfficherSousServices && l.AfficherEnseignantsSousServices &&
        !l.AfficherSousMatiereEtEnseignant && !l.AfficherEnseignantsSurMemeLigne)
        lignes += n;
    return lignes;
}

// Makes the orders run 1, 2, 3 without gaps, and the sub-orders likewise within a grouping, then
// writes to the services what changed. Taking order and grouping as pairs, (1, -1), (3, 5), (3,
// 5), (-1, -1) become order and sub-order (1, 1), (2, 1), (2, 2), (3, 1).
void RenumeroterLignesBulletin() {
    if (!TableLignesBulletin) return;
    struct Avant {
        uint32_t Numero;
        int32_t Ordre, Regroupement;
        uint8_t EstRegroupe;
    };
    // The former orders are kept apart because the placing below overwrites them in the table,
    // while the grouping decisions still need them.
    std::vector<Avant> lignes;
    for (uint32_t numero : LignesBulletinDansLOrdre())
        if (Aller(numero)) lignes.push_back({numero, L_LignesBulletin().Ordre, L_LignesBulletin().Regroupement, L_LignesBulletin().EstRegroupe});
    std::vector<bool> faite(lignes.size(), false);
    // The bracket opens with the first write: a class already in order writes nothing.
    std::optional<TCrochetTable> crochet;
    TPositionSauvee garde(TableLignesBulletin);
    const auto placer = [&](size_t i, int32_t ordre, int32_t sousOrdre) {
        faite[i] = true;
        if (!Aller(lignes[i].Numero)) return;
        LigneBulletin& l = L_LignesBulletin();
        uint8_t estRegroupe = l.EstRegroupe;
        // A line that had no order takes its grouped flag from whether it has a grouping. A line
        // already placed keeps the flag it had.
        if (lignes[i].Ordre == -1) estRegroupe = EstDansRegroupement(l) ? 1 : 0;
        l.Ordre = ordre;
        l.SousOrdre = sousOrdre;
        l.EstRegroupe = estRegroupe;
        Reecrire();
        const std::vector<uint32_t> services = Services(L_LignesBulletin());
        const PresentationService p = Presentation(L_LignesBulletin(), ordre, sousOrdre, estRegroupe);
        // The line is rewritten in any case, but its services are written just when their stored
        // presentation differs.
        if (!ServicesDifferentsDePresentation(services, p)) return;
        if (!crochet) crochet.emplace();
        ServicesAppliquerPresentation(services, p);
    };
    int32_t r = 1;
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (faite[i]) continue;
        const Avant& a = lignes[i];
        if (a.Ordre == -1 && a.Regroupement < 0) {
            // A line with no order and no grouping stands alone and takes the next order.
            placer(i, r, 1);
        } else if (a.Ordre == -1) {
            // A new grouping: every unplaced line of it, in display order.
            int32_t s = 1;
            // The lines of the new grouping need not be neighbours. They are gathered from the
            // whole rest of the list under one order, and marked as done so that the outer loop
            // passes over them.
            for (size_t j = i; j < lignes.size(); ++j)
                if (!faite[j] && lignes[j].Ordre == -1 && lignes[j].Regroupement == a.Regroupement) placer(j, r, s++);
        } else {
            // An order already given keeps its rank among the others, but its number is closed up
            // to r.
            placer(i, r, 1);
            if (a.Regroupement >= 0) {
                int32_t s = 2;
                // Lines of the same former order follow each other in display order, so the first
                // different order ends the grouping.
                for (size_t j = i + 1; j < lignes.size() && lignes[j].Ordre == a.Ordre; ++j) {
                    if (faite[j]) continue;
                    placer(j, r, s++);
                    if (lignes[j].Regroupement < 0) break;
                }
            }
        }
        ++r;
    }
}

// Orders the lines by heading: the grouping's label for a grouped line, the subject's label for
// the others. It puts rough orders in the table and leaves it to RenumeroterLignesBulletin to make
// them consecutive and store them.
void OrdonnerLignesAlphabetiquement() {
    if (!TableLignesBulletin) return;
    TTableStockage* matieres = UniteMatieres().Table();
    // The distinct headings, case ignored.
    std::vector<ShortString<30>> intitules;
    const std::vector<uint32_t> avant = LignesBulletinDansLOrdre();
    std::vector<ShortString<30>> intituleDe;
    for (uint32_t numero : avant) {
        if (!Aller(numero)) continue;
        ShortString<30> t{};
        t.Affecter(EstDansRegroupement(L_LignesBulletin()) ? LibelleRegroupementLigne() : LibelleMatiereLigne());
        intituleDe.push_back(t);
        intitules.push_back(t);
    }
    // The sort, the removal of repeats and the search further down must use the same comparison,
    // or the search could miss a heading.
    const auto inferieur = [](const ShortString<30>& a, const ShortString<30>& b) { return ComparerChaineCourte(&a, &b, sizeof a) < 0; };
    std::sort(intitules.begin(), intitules.end(), inferieur);
    intitules.erase(std::unique(intitules.begin(), intitules.end(),
                                [](const ShortString<30>& a, const ShortString<30>& b) { return ComparerChaineCourte(&a, &b, sizeof a) == 0; }),
                    intitules.end());
    (void)matieres;
    int32_t compteur = 0;
    for (size_t i = 0; i < avant.size(); ++i) {
        if (!Aller(avant[i])) continue;
        const auto it = std::lower_bound(intitules.begin(), intitules.end(), intituleDe[i], inferieur);
        const int32_t rang = static_cast<int32_t>(it - intitules.begin()) + 1;
        // Each rewrite puts the line behind those still to be handled.
        const int32_t position = static_cast<int32_t>(StockagePositionDuRecord(TableLignesBulletin, avant[i], kIndexLignesAffichage));
        LigneBulletin& l = L_LignesBulletin();
        if (EstDansRegroupement(l)) {
            // The counter keeps the grouped lines in their present sequence. It may run on from
            // one grouping to the next, since renumbering restarts each at 1.
            l.SousOrdre = ++compteur;
        } else {
            l.SousOrdre = 1;
            compteur = 0;
        }
        // Heading ranks 1 and 2 at position 1 give 1001 and 2001, so the rank decides and the
        // position stays below it as long as there are fewer than 1000 lines.
        l.Ordre = rang * 1000 + position;
        Reecrire();
    }
    RenumeroterLignesBulletin();
}

// A class counts as personalised as soon as one line departs from the plain layout: subjects in
// name order, orders 1 to n, no grouping and no sub-rows displayed. It moves the current line, so
// callers that need it must go back to it.
bool CalculerBulletinPersonnaliseClasse() {
    if (!TableLignesBulletin) return false;
    std::vector<int32_t> matieres;
    const std::vector<uint32_t> lignes = LignesBulletinDansLOrdre();
    for (uint32_t n : lignes)
        if (Aller(n)) matieres.push_back(L_LignesBulletin().Matiere);
    // Subjects are held as ranks by name, so sorting the numbers gives the alphabetical sequence.
    // Lines with ranks 3, 7, 9 in display order match it; 7, 3, 9 differ at the first line.
    std::sort(matieres.begin(), matieres.end());
    bool personnalise = false;
    {
        TPositionSauvee garde(TableLignesBulletin);
        for (size_t i = 0; i < lignes.size() && !personnalise; ++i) {
            if (!Aller(lignes[i])) continue;
            const LigneBulletin& l = L_LignesBulletin();
            personnalise = l.Ordre != static_cast<int32_t>(i) + 1 || l.Matiere != matieres[i] || l.SousOrdre > 1 ||
                           EstDansRegroupement(l) || (l.AfficherSousServices && l.NombreSousLignes > 0);
        }
    }
    TTableStockage* classes = UniteClasses().Table();
    if (classes && ClasseConstruite) {
        TPositionSauvee garde(classes);
        // The class record is written when the stored flag differs from the result, and left alone
        // otherwise.
        if (StockageAllerAuRecord(classes, ClasseConstruite) && (ClasseCourante().BulletinPersonnalise != 0) != personnalise)
            ModifierBulletinPersonnaliseClasse(personnalise);
    }
    return personnalise;
}

void RafraichirLignesBulletin(bool alphabetique, bool renumeroter) {
    // The alphabetical order has to reach the services before the rebuild, which discards the
    // present lines and reads the services afresh.
    if (alphabetique) OrdonnerLignesAlphabetiquement();
    ConstruireLignesBulletinClasse(ClasseConstruite);
    if (renumeroter) RenumeroterLignesBulletin();
}

// Puts the given lines in the grouping of a super-subject. Nothing happens for an empty list, a
// zero super-subject or one that has no rank in the name index.
void RegrouperLignes(const std::vector<uint32_t>& lignes, uint32_t surMatiere, bool moyenneRegroupements) {
    if (lignes.empty() || surMatiere == 0 || !TableLignesBulletin) return;
    const int32_t position = static_cast<int32_t>(PositionLignesBulletin(UniteSurMatieres().Table(), surMatiere));
    if (position <= 0) return;
    {
        TCrochetTable crochet;
        // The record numbers in the caller's list are used on the rebuilt table, so they rely on
        // the rebuild giving the lines the same numbers as before.
        ConstruireLignesBulletinClasse(ClasseConstruite);
        // These stand when no line has this grouping yet: order -1 makes the renumbering open a
        // new one, and the lines get sub-orders 1, 2 and so on.
        int32_t o = -1, s = 0;
        for (uint32_t n : LignesBulletinDansLOrdre()) {
            if (Aller(n) && L_LignesBulletin().Regroupement == position) {
                o = L_LignesBulletin().Ordre;
                s = L_LignesBulletin().SousOrdre;
                break;
            }
        }
        int32_t i = 0;
        for (uint32_t n : lignes) {
            if (!Aller(n)) continue;
            LigneBulletin& l = L_LignesBulletin();
            l.Ordre = o;
            // When the grouping exists at order 4 and its first line has sub-order 1, two added
            // lines get order 4 with sub-orders 2 and 3. The renumbering then settles ties with
            // lines already there.
            l.SousOrdre = s + i + 1;
            l.Regroupement = position;
            l.EstRegroupe = 1;
            Reecrire();
            ++i;
        }
        RenumeroterLignesBulletin();
    }
    CalculerBulletinPersonnaliseClasse();
    ModifierMoyenneRegroupements(moyenneRegroupements);
    // The option just written went to the services, so the lines are read again to show it.
    ConstruireLignesBulletinClasse(ClasseConstruite);
}

// Takes the lines out of their grouping. Each becomes an unplaced lone line, which the renumbering
// gives an order of its own; a rank of -1 reaches the services as grouping 0.
void DissocierLignes(const std::vector<uint32_t>& lignes, bool moyenneRegroupements) {
    if (lignes.empty() || !TableLignesBulletin) return;
    for (uint32_t n : lignes) {
        if (!Aller(n)) continue;
        LigneBulletin& l = L_LignesBulletin();
        l.Ordre = -1;
        l.SousOrdre = 1;
        l.Regroupement = -1;
        l.EstRegroupe = 0;
        Reecrire();
    }
    RenumeroterLignesBulletin();
    CalculerBulletinPersonnaliseClasse();
    ModifierMoyenneRegroupements(moyenneRegroupements);
    ConstruireLignesBulletinClasse(ClasseConstruite);
}

uint32_t CompterLignesDeLOrdre(int32_t ordre) {
    uint32_t n = 0;
    if (!TableLignesBulletin) return 0;
    TPositionSauvee garde(TableLignesBulletin);
    for (bool ok = StockageAllerAuPremier(TableLignesBulletin, kIndexLignesAffichage); ok; ok = StockageAllerAuSuivant(TableLignesBulletin, kIndexLignesAffichage))
        if (L_LignesBulletin().Ordre == ordre) ++n;
    return n;
}

// A move concerns either one line or everything that shares its order. In a grouping of three
// lines, choosing one or all three is accepted, choosing two is not.
bool DeplacementAutorise(const std::vector<uint32_t>& lignes) {
    if (lignes.empty() || !TableLignesBulletin) return false;
    TPositionSauvee garde(TableLignesBulletin);
    if (!Aller(lignes.front())) return false;
    const int32_t ordre = L_LignesBulletin().Ordre;
    for (uint32_t n : lignes)
        if (!Aller(n) || L_LignesBulletin().Ordre != ordre) return false;
    return lignes.size() == 1 || lignes.size() == CompterLignesDeLOrdre(ordre);
}

namespace {

// Moves the chosen lines by one place, up for -1 and down for +1. It works out the new numbers
// first, writes them to the services alone, then rebuilds the lines from there. False means that
// nothing was written.
bool Deplacer(const std::vector<uint32_t>& choisies, int sens) {
    if (!DeplacementAutorise(choisies)) return false;
    std::vector<uint32_t> lignes = choisies;
    std::sort(lignes.begin(), lignes.end(), [](uint32_t a, uint32_t b) { return LignesBulletinPosition(a) < LignesBulletinPosition(b); });
    const uint32_t premiere = LignesBulletinPosition(lignes.front()), derniere = LignesBulletinPosition(lignes.back());
    if (sens < 0 && premiere <= 1) return false;
    if (sens > 0 && derniere >= LignesBulletinNombre()) return false;
    if (!Aller(lignes.front())) return false;
    // A copy, because the searches below make other lines current.
    const LigneBulletin l = L_LignesBulletin();
    struct Changement {
        std::vector<uint32_t> Services;
        bool SousOrdre;
        int32_t Valeur;
    };
    std::vector<Changement> changements;
    // One line of a larger grouping moves within it. The search for a neighbour needs consecutive
    // sub-orders, and at the edge of the grouping finds none: the line does not leave its grouping
    // this way.
    if (EstDansRegroupement(l) && lignes.size() < CompterLignesDeLOrdre(l.Ordre)) {
        // Inside its grouping: the line and its neighbour swap their sub-orders.
        uint32_t voisine = 0;
        for (uint32_t n : LignesBulletinDansLOrdre())
            if (Aller(n) && L_LignesBulletin().Ordre == l.Ordre && L_LignesBulletin().SousOrdre == l.SousOrdre + sens) voisine = n;
        if (voisine == 0 || !Aller(voisine)) return false;
        changements.push_back({Services(l), true, l.SousOrdre + sens});
        // Moving sub-order 2 up gives it 2 - 1 = 1, and its neighbour 1 - (-1) = 2.
        changements.push_back({Services(L_LignesBulletin()), true, L_LignesBulletin().SousOrdre - sens});
    } else {
        // A whole order trades places with the next one. If order 3 moves up, its lines take 2 and
        // those of order 2 take 3, however many lines each side has.
        std::vector<uint32_t> voisines;
        for (uint32_t n : LignesBulletinDansLOrdre())
            if (Aller(n) && L_LignesBulletin().Ordre == l.Ordre + sens) voisines.push_back(n);
        if (voisines.empty()) return false;
        for (uint32_t n : lignes)
            if (Aller(n)) changements.push_back({Services(L_LignesBulletin()), false, L_LignesBulletin().Ordre + sens});
        for (uint32_t n : voisines)
            if (Aller(n)) changements.push_back({Services(L_LignesBulletin()), false, L_LignesBulletin().Ordre - sens});
    }
    {
        TCrochetTable crochet;
        TPositionSauvee garde(TServices());
        for (const Changement& c : changements)
            for (uint32_t s : c.Services) {
                if (!AllerService(s)) continue;
                if (c.SousOrdre)
                    ServiceModifierSousOrdre(c.Valeur);
                else
                    ServiceModifierOrdre(c.Valeur);
            }
    }
    // The two sides exchanged their numbers, so the sequence has no new gap and needs no
    // renumbering.
    RafraichirLignesBulletin(false, false);
    CalculerBulletinPersonnaliseClasse();
    return true;
}

} // namespace

bool MonterLignes(const std::vector<uint32_t>& lignes) { return Deplacer(lignes, -1); }
bool DescendreLignes(const std::vector<uint32_t>& lignes) { return Deplacer(lignes, +1); }

// Gives each listed class the order, groupings and display options of the model class. On return
// the shared table holds the last class handled, not the one it held before.
void CopierPresentationClasseModele(uint32_t modele, const std::vector<uint32_t>& classes) {
    if (modele == 0 || !TServices()) return;
    TTableStockage* matieres = UniteMatieres().Table();
    TTableStockage* surMatieres = UniteSurMatieres().Table();
    for (uint32_t classe : classes) {
        ConstruireLignesBulletinClasse(classe);
        // The model's main services, read once the class's lines are built.
        std::vector<Service> services;
        {
            TListeServices propre;
            TListeServicesPropre garde(propre);
            TPositionSauvee gardeServices(TServices());
            ConstruireListeServices(kListeParClasses, {modele}, true, modele);
            // The services are copied whole, since the list they come from lasts no longer than
            // this block.
            for (uint32_t n : MainServicesDeLaClasse())
                if (AllerService(n)) services.push_back(ServiceCourant());
        }
        std::vector<bool> copiee(LignesBulletinNombre() + 1, false);
        std::vector<uint32_t> lignes = LignesBulletinDansLOrdre();
        for (const Service& s : services) {
            const int32_t matiere = static_cast<int32_t>(PositionLignesBulletin(matieres, s.Matiere));
            for (uint32_t n : lignes) {
                // Lines are matched by subject alone, so each line of that subject takes the
                // model's settings whoever teaches it. If the model has several services for the
                // subject, the last one read prevails.
                if (!Aller(n) || L_LignesBulletin().Matiere != matiere) continue;
                LigneBulletin& l = L_LignesBulletin();
                l.Ordre = s.Ordre == 0 ? -1 : s.Ordre;
                l.SousOrdre = s.SousOrdre == 0 ? 1 : s.SousOrdre;
                l.Regroupement = s.Regroupement ? static_cast<int32_t>(PositionLignesBulletin(surMatieres, s.Regroupement)) : -1;
                if (l.Regroupement == 0) l.Regroupement = -1;
                LireOptions(l, s);
                l.NombreLignes = static_cast<int32_t>(NombreLignesAffichees(static_cast<uint32_t>(l.NombreSousLignes)));
                l.MoyenneAffichee = uint8_t(l.AfficherMoyenneMatiere || l.NombreSousLignes == 0);
                Reecrire();
                // The rank is looked up in the snapshot, because the rewrites move lines in the
                // display index.
                const uint32_t p = static_cast<uint32_t>(std::find(lignes.begin(), lignes.end(), n) - lignes.begin()) + 1;
                if (p < copiee.size()) copiee[p] = true;
            }
        }
        for (size_t i = 0; i < lignes.size(); ++i) {
            if (copiee[i + 1] || !Aller(lignes[i])) continue;
            // A line whose subject the model lacks loses its place and is numbered anew, but keeps
            // its own grouping and options.
            L_LignesBulletin().Ordre = -1;
            L_LignesBulletin().SousOrdre = 1;
            Reecrire();
        }
        // This carries the copied settings to the services, and must come before the rebuild that
        // reads them back.
        RenumeroterLignesBulletin();
        ConstruireLignesBulletinClasse(classe);
        CalculerBulletinPersonnaliseClasse();
    }
}

// Makes the services of the current line follow the defaults or stop following them. Stopping
// keeps their present options and sets the flag alone. The lines table is not updated here.
void AppliquerParametresParDefautLigne(bool parDefaut) {
    if (!TableLignesBulletin || !TServices()) return;
    std::vector<uint32_t> services = Services(L_LignesBulletin());
    std::reverse(services.begin(), services.end());
    TPositionSauvee garde(TServices());
    for (uint32_t n : services) {
        if (!AllerService(n)) continue;
        Service r = ServiceCourant();
        if (parDefaut) {
            // Both counts concern the current service, so they are taken right after moving to it
            // and before the record is written.
            const uint32_t sous = ServiceCompterSousServices(true, 0);
            const uint32_t profs = ServiceCompterProfesseursSousServices();
            ServiceAppliquerOptionsParDefaut(r, sous, profs);
        }
        r.Personnalise = parDefaut ? 0 : 1;
        ServiceModifier(r);
    }
}

// Changes one display option on the line's services, along with the options tied to it, then
// brings the line up to date. It returns false, with nothing changed, when there is no table or
// when an option that needs sub-services is asked for while they are hidden.
bool ModifierOptionLigne(OptionLigne option, bool valeur) {
    if (!TableLignesBulletin) return false;
    const LigneBulletin l = L_LignesBulletin();
    const uint8_t v = valeur ? 1 : 0;
    const std::vector<uint32_t> services = Services(l);
    bool enPlace = false;
    switch (option) {
        case kOptionSousServices:
            ModifierServicesLigne(services, [v](Service& r) {
                r.AfficherSousServices = v;
                if (v) {
                    r.AfficherSousMatieres = 1;
                } else {
                    // With the sub-services hidden the subject's average is forced on. The
                    // average's own case keeps the same rule from its side: turning it off leaves
                    // the sub-services shown.
                    r.AfficherMoyenneMatiere = 1;
                    r.AfficherMoyennesSousServices = 0;
                    r.SaisieAppreciationSousServices = 0;
                    r.AfficherSousMatieres = 0;
                    r.AfficherEnseignantsSousServices = 0;
                }
            });
            break;
        case kOptionMoyennesSousServices:
            ModifierServicesLigne(services, [v](Service& r) { r.AfficherMoyennesSousServices = v; });
            enPlace = true;
            break;
        case kOptionMoyenneMatiere:
            // Without sub-services the average is the row's content, so it cannot be turned off.
            if (!l.AfficherSousServices) return false;
            ModifierServicesLigne(services, [v](Service& r) {
                r.AfficherMoyenneMatiere = v;
                if (!v) r.AfficherSousServices = 1;
            });
            enPlace = true;
            break;
        case kOptionSaisieAppreciation: {
            if (!l.AfficherSousServices) return false;
            TPositionSauvee garde(TServices());
            for (uint32_t n : services)
                if (AllerService(n) && ServiceCourant().SaisieAppreciationSousServices != v) ServiceModifierSaisieAppreciation(valeur);
            enPlace = true;
            break;
        }
        case kOptionProfResponsable:
            ModifierServicesLigne(services, [v](Service& r) { r.AfficherEnseignantResponsable = v; });
            break;
        case kOptionEnseignantResponsable:
            ModifierServicesLigne(services, [v](Service& r) {
                r.AfficherEnseignantResponsable = v;
                if (v)
                    r.AfficherEnseignantsSurMemeLigne = 0;
                else
                    r.AfficherEnseignantsSousServices = 1;
            });
            break;
        // Teachers on one shared row exclude the responsible teacher's row and the teachers of
        // each sub-row. Turning this off brings the responsible teacher back.
        case kOptionEnseignantsSurMemeLigne: {
            const bool sousServices = l.AfficherSousServices != 0;
            ModifierServicesLigne(services, [v, sousServices](Service& r) {
                r.AfficherEnseignantsSurMemeLigne = v;
                r.AfficherEnseignantResponsable = v ? 0 : 1;
                if (v) {
                    r.AfficherEnseignantsSousServices = 0;
                    r.AfficherSousMatiereEtEnseignant = 0;
                    if (sousServices) r.AfficherSousMatieres = 1;
                }
            });
            break;
        }
        // Hiding the teachers of the sub-rows turns the sub-subjects on, and hiding the
        // sub-subjects below turns the teachers on, so a sub-row keeps something to show.
        case kOptionEnseignantSousService:
            ModifierServicesLigne(services, [v](Service& r) {
                r.AfficherEnseignantsSousServices = v;
                if (v) {
                    r.AfficherEnseignantsSurMemeLigne = 0;
                } else {
                    r.AfficherSousMatieres = 1;
                    r.AfficherSousMatiereEtEnseignant = 0;
                }
            });
            break;
        case kOptionMatieresSousServices:
            ModifierServicesLigne(services, [v](Service& r) {
                r.AfficherSousMatieres = v;
                if (!v) {
                    r.AfficherEnseignantsSousServices = 1;
                    r.AfficherSousMatiereEtEnseignant = 0;
                    r.AfficherEnseignantsSurMemeLigne = 0;
                }
            });
            break;
        // Sub-subject and teacher side by side require both to be shown. Turning it off leaves
        // those two as they are.
        case kOptionMatiereSurMemeLigne:
            ModifierServicesLigne(services, [v](Service& r) {
                r.AfficherSousMatiereEtEnseignant = v;
                if (v) {
                    r.AfficherEnseignantsSousServices = 1;
                    r.AfficherSousMatieres = 1;
                    r.AfficherEnseignantsSurMemeLigne = 0;
                }
            });
            break;
    }
    // These options touch neither the order nor the rows, so the current line is patched without a
    // full rebuild.
    if (enPlace) {
        // The line takes what its first service now holds.
        const uint32_t ligne = StockageNumeroRecordCourant(TableLignesBulletin);
        {
            TPositionSauvee garde(TServices());
            if (!services.empty() && AllerService(services.front())) {
                LigneBulletin& m = L_LignesBulletin();
                m.AfficherMoyennesSousServices = ServiceCourant().AfficherMoyennesSousServices;
                m.AfficherMoyenneMatiere = ServiceCourant().AfficherMoyenneMatiere;
                m.AfficherSousServices = ServiceCourant().AfficherSousServices;
                m.SaisieAppreciationSousServices = ServiceCourant().SaisieAppreciationSousServices;
                m.MoyenneAffichee = uint8_t(m.AfficherMoyenneMatiere || m.NombreSousLignes == 0);
                // The height is computed from the current line, so it must follow the option bytes
                // assigned above.
                m.NombreLignes = static_cast<int32_t>(NombreLignesAffichees(static_cast<uint32_t>(m.NombreSousLignes)));
                Reecrire();
            }
        }
        Aller(ligne);
    } else {
        const uint32_t ligne = StockageNumeroRecordCourant(TableLignesBulletin);
        // The rebuild replaces the table, and the line is found again by its former record number.
        RafraichirLignesBulletin(false, false);
        Aller(ligne);
    }
    if (option == kOptionSousServices || option == kOptionMoyennesSousServices) {
        const uint32_t ligne = StockageNumeroRecordCourant(TableLignesBulletin);
        // Displayed sub-rows are part of what makes a class personalised. The calculation moves
        // through the lines, hence the return to this one.
        CalculerBulletinPersonnaliseClasse();
        Aller(ligne);
    }
    return true;
}

// Applies to the main services of the whole class, not to one line. Those that differ are
// collected first and written in one call; if none differs, nothing is written. The lines table
// keeps its old value until the next build.
void ModifierMoyenneRegroupements(bool afficher) {
    if (!TServices() || ClasseConstruite == 0) return;
    TListeServices propre;
    TListeServicesPropre garde(propre);
    ConstruireListeServices(kListeParClasses, {ClasseConstruite}, true, ClasseConstruite);
    std::vector<uint32_t> aChanger;
    for (uint32_t n : MainServicesDeLaClasse())
        if (const auto s = LireEnregistrement<Service>(n); s && (s->AfficherMoyenneRegroupement != 0) != afficher) aChanger.push_back(n);
    if (!aChanger.empty()) ServicesModifierAfficherMoyenneRegroupement(aChanger, afficher);
}

// One main service with the option on is enough for the class to count as showing the averages.
bool ClasseAfficherMoyenneRegroupement() {
    if (!TServices() || ClasseConstruite == 0) return false;
    TListeServices propre;
    TListeServicesPropre garde(propre);
    ConstruireListeServices(kListeParClasses, {ClasseConstruite}, true, ClasseConstruite);
    for (uint32_t n : MainServicesDeLaClasse())
        if (const auto s = LireEnregistrement<Service>(n); s && s->AfficherMoyenneRegroupement) return true;
    return false;
}

uint32_t NombreSousLignesLigne() {
    const SousLigne* r = RangLignesBulletin(0);
    // The row found above proves that the line has an entry, so this lookup cannot insert an empty
    // one, and the size is at least 1.
    return r ? static_cast<uint32_t>(SousLignesLignesBulletin[StockageNumeroRecordCourant(TableLignesBulletin)].size() - 1) : 0;
}

std::string LibelleSousLigne(uint32_t n) {
    const SousLigne* r = RangLignesBulletin(n);
    if (!r) return {};
    if (!r->EstSousMatiere) {
        std::string t;
        LireLibelleMatiere(r->Numero, false, t);
        return t;
    }
    // The sub-subject may no longer be readable, in which case the label is empty.
    const auto s = LireEnregistrement<SousMatiere>(r->Numero);
    return s ? s->Libelle.Texte() : std::string();
}

std::string GroupeSousLigne(uint32_t n) {
    const SousLigne* r = RangLignesBulletin(n);
    return r && r->Groupe ? NomGroupeLignesBulletin(r->Groupe) : std::string();
}

std::string EnseignantSousLigne(uint32_t n) {
    const SousLigne* r = RangLignesBulletin(n);
    return r && r->Professeur ? NomProfesseur(r->Professeur) : std::string();
}

std::string LibelleMatiereLigne() {
    if (!TableLignesBulletin) return {};
    // A negative rank would become a huge position once unsigned, so it is brought to 0, which
    // gives no record and an empty label.
    const uint32_t matiere = RecordALaPositionLignesBulletin(UniteMatieres().Table(), static_cast<uint32_t>(std::max(0, L_LignesBulletin().Matiere)));
    std::string t;
    if (matiere) LireLibelleMatiere(matiere, false, t);
    return t;
}

std::string LibelleRegroupementLigne() {
    if (!TableLignesBulletin || L_LignesBulletin().Regroupement < 0) return {};
    const uint32_t numero = RecordALaPositionLignesBulletin(UniteSurMatieres().Table(), static_cast<uint32_t>(L_LignesBulletin().Regroupement));
    std::string t;
    if (numero) RecupererLibelleSurMatiereNumero(numero, t);
    return t;
}

std::string GroupesLigne() { return TableLignesBulletin ? Noms(L_LignesBulletin().Groupes, UniteGroupes().Table(), NomGroupeLignesBulletin, false) : std::string(); }

std::string EnseignantsLigne() {
    return TableLignesBulletin ? Noms(L_LignesBulletin().Professeurs, UniteProfesseurs().Table(), NomProfesseur, false) : std::string();
}

} // namespace tvl
