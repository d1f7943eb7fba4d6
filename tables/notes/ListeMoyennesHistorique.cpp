/*
 * Builds and serves a table of history rows, one for each distinct combination of year, class,
 * teacher and meta-subject. ListeMoyennesHistoriqueConstruire fills it by walking the history
 * records, ListeMoyennesHistoriqueCalculerTris then writes two integer sort keys into each row,
 * and the position functions work through the index on those keys. The table's current row is the
 * shared state: a caller moves to a row first, and the Lire functions then write the text of that
 * row's cells. A row holds few values of its own, so level, establishment and average come from
 * the history record it points to.
 */
#include "tables/notes/ListeMoyennesHistorique.h"

#include <algorithm>
#include <map>
#include <optional>

#include "foundation/ComparateursCles.h"
#include "foundation/ValeursNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {

// The place of a name in this array is its criterion number, which the cases of ValeurCritere rely
// on; reordering one means reordering the other.
const std::array<const char*, kNombreCriteresTriHistorique> kColonnesCriteresTriHistorique = {
    "ColListeAnnee", "ColListeNiveau", "ColListeMetaMatiere", "ColListeClasse", "ColListeProfesseur", "ColListeEtab", "ColListeMoyEleve"};

namespace {

constexpr uint32_t kIndexNomsListeHistorique = 2;
constexpr size_t kLongueurColonneTriListeHistorique = 30;

// The sort and key indexes are bound to fields of this table's record buffer, so they live and die
// with it.
TTableStockage* tableListeHistorique = nullptr;
// The teachers of the group's details of each row without teacher, by the row's record number.
std::map<uint32_t, std::vector<uint32_t>> professeursListeHistorique;

LigneMoyenneHistorique& LigneCouranteListeHistorique() { return EnregistrementCourant<LigneMoyenneHistorique>(tableListeHistorique); }

// 0 means no table or no current row; the readers below test it before they touch the record
// buffer.
uint32_t NumeroLigneListeHistorique() { return tableListeHistorique ? StockageNumeroRecordCourant(tableListeHistorique) : 0; }

std::optional<EnregistrementHistorique> HistoriqueDeLaLigne() {
    if (NumeroLigneListeHistorique() == 0) return std::nullopt;
    return LireEnregistrement<EnregistrementHistorique>(LigneCouranteListeHistorique().Historique);
}

// Turns a name into an integer sort key, its rank in the unit's name order, so that no strings are
// compared while sorting. The rank is a snapshot: after a name changes, the keys stay as they were
// until they are calculated again. 0 stands for no name.
uint32_t PositionNomListeHistorique(const TUniteTable& unite, uint32_t numero) {
    return numero != 0 && unite.Table() ? StockagePositionDuRecord(unite.Table(), numero, kIndexNomsListeHistorique) : 0;
}

// Null when the row has a teacher of its own. The list can also exist and be empty, when none of
// the details names a teacher, so callers have to check both.
const std::vector<uint32_t>* ProfesseursDeLaLigne() {
    const auto it = professeursListeHistorique.find(NumeroLigneListeHistorique());
    return it == professeursListeHistorique.end() ? nullptr : &it->second;
}

// Keeps the teachers in the order they are met, without zeros or repeats: details with 12, 0, 7,
// 12 give 12, 7. Returning false lets the walk go on.
bool AjouterDetailListeHistorique(void* donnees) {
    auto& professeurs = *static_cast<std::vector<uint32_t>*>(donnees);
    const uint32_t p = HistoriqueCourant().Professeur;
    if (p != 0 && std::find(professeurs.begin(), professeurs.end(), p) == professeurs.end()) professeurs.push_back(p);
    return false;
}

bool AjouterGroupeListeHistorique(void*) {
    // Taken by value because the walk over the details below moves the history table's current
    // record.
    const EnregistrementHistorique h = HistoriqueCourant();
    LigneMoyenneHistorique& l = LigneCouranteListeHistorique();
    // The buffer still holds the previous row, so it is cleared first; the sort keys thus start at
    // 0.
    l = LigneMoyenneHistorique{};
    l.Annee = h.Annee;
    l.Classe = h.Classe;
    l.Professeur = h.Professeur;
    l.MetaMatiere = h.MetaMatiere;
    l.Historique = StockageNumeroRecordCourant(UniteHistoriques().Table());
    std::vector<uint32_t> professeurs;
    if (h.Professeur == 0) {
        // Puts the history table back on the group record at the end of this block, so that the
        // outer walk over the groups resumes where it was.
        TPositionSauvee position(UniteHistoriques().Table());
        HistoriqueParcourirDetails(AjouterDetailListeHistorique, &professeurs);
    }
    // a combination already there keeps the values of its first group record
    if (StockageAjouterRecord(tableListeHistorique) && h.Professeur == 0)
        professeursListeHistorique[StockageNumeroRecordCourant(tableListeHistorique)] = std::move(professeurs);
    return false;
}

// An unknown criterion, -1 included, gives 0 for every row, so it leaves them tied.
int32_t ValeurCritere(int32_t critere, const LigneMoyenneHistorique& l, const std::optional<EnregistrementHistorique>& h) {
    switch (critere) {
    case 0: return int32_t(l.Annee);
    case 1: return int32_t(PositionNomListeHistorique(UniteNiveaux(), h ? h->Niveau : 0));
    case 2: return int32_t(PositionNomListeHistorique(UniteMetaMatieres(), l.MetaMatiere));
    case 3: return int32_t(PositionNomListeHistorique(UniteClasses(), l.Classe));
    case 4: {
        // A row without teacher sorts under the first one found in its details. That list is
        // looked up by the table's current row, so l has to be that row.
        uint32_t professeur = l.Professeur;
        if (professeur == 0)
            if (const std::vector<uint32_t>* p = ProfesseursDeLaLigne(); p && !p->empty()) professeur = p->front();
        return int32_t(PositionNomListeHistorique(UniteProfesseurs(), professeur));
    }
    case 5: return int32_t(PositionNomListeHistorique(UniteEtablissements(), h ? h->Etablissement : 0));
    case 6: return int32_t(NoteCleTriDecroissante(h ? h->MoyenneClasse : kNoteSansValeur));
    default: return 0;
    }
}

} // namespace

// The match is exact: "ColListeClasse" gives 3, an unknown name -1.
int32_t NumeroCritereTriHistorique(const std::string& colonne) {
    for (uint32_t i = 0; i < kNombreCriteresTriHistorique; ++i)
        if (colonne == kColonnesCriteresTriHistorique[i]) return int32_t(i);
    return -1;
}

// Callers may write to the returned array, so overlong names are cut on the next access, not on
// assignment. A name cut to 30 characters matches no criterion.
std::array<std::string, 2>& ColonnesTriListeHistorique() {
    static std::array<std::string, 2> colonnes = {"ColListeAnnee", "ColListeMetaMatiere"};
    for (std::string& c : colonnes)
        if (c.size() > kLongueurColonneTriListeHistorique) c.resize(kLongueurColonneTriListeHistorique);
    return colonnes;
}

// The teacher lists go with the table, since their keys are its record numbers and would point to
// unrelated rows in a new one.
void ListeMoyennesHistoriqueLiberer() {
    professeursListeHistorique.clear();
    if (tableListeHistorique) StockageLibererTable(tableListeHistorique);
    tableListeHistorique = nullptr;
}

void ListeMoyennesHistoriqueInitialiser() {
    ListeMoyennesHistoriqueLiberer();
    if (!StockageCreerTable(tableListeHistorique, 0, sizeof(LigneMoyenneHistorique), 3)) return;
    const LigneMoyenneHistorique& b = LigneCouranteListeHistorique();
    // This unique index is what merges groups: adding a row whose four values are already present
    // fails, and AjouterGroupeListeHistorique counts on that.
    StockageDefinirIndex(tableListeHistorique, kIndexCleListeHistorique, 4, true);
    StockageDefinirPartieCle(tableListeHistorique, kIndexCleListeHistorique, 1, &b.Annee, 4, ComparerCardinal);
    StockageDefinirPartieCle(tableListeHistorique, kIndexCleListeHistorique, 2, &b.Classe, 4, ComparerCardinal);
    StockageDefinirPartieCle(tableListeHistorique, kIndexCleListeHistorique, 3, &b.Professeur, 4, ComparerCardinal);
    StockageDefinirPartieCle(tableListeHistorique, kIndexCleListeHistorique, 4, &b.MetaMatiere, 4, ComparerCardinal);
    // Not unique, because different rows often share both sort keys.
    StockageDefinirIndex(tableListeHistorique, kIndexTriListeHistorique, 2, false);
    StockageDefinirPartieCle(tableListeHistorique, kIndexTriListeHistorique, 1, &b.Tri1, 4, ComparerEntier);
    StockageDefinirPartieCle(tableListeHistorique, kIndexTriListeHistorique, 2, &b.Tri2, 4, ComparerEntier);
    StockageDefinirIndex(tableListeHistorique, kIndexRecordListeHistorique, 1, false);
    StockageDefinirPartieCle(tableListeHistorique, kIndexRecordListeHistorique, 1, &b.Historique, 4, ComparerCardinal);
}

void ListeMoyennesHistoriqueSauverPosition() {
    if (tableListeHistorique) StockageSauverPosition(tableListeHistorique);
}

void ListeMoyennesHistoriqueRestaurerPosition() {
    if (tableListeHistorique) StockageRestaurerPosition(tableListeHistorique);
}

// Starts from an empty table each time. Every negative year is passed on as -1. The sort keys are
// still 0 afterwards, so ListeMoyennesHistoriqueCalculerTris has to follow before positions mean
// anything.
void ListeMoyennesHistoriqueConstruire(int64_t annee) {
    ListeMoyennesHistoriqueInitialiser();
    if (!tableListeHistorique || !UniteHistoriques().Table()) return;
    TPositionSauvee position(UniteHistoriques().Table());
    HistoriquesParcourirAnnee(AjouterGroupeListeHistorique, nullptr, annee < 0 ? -1 : annee, false);
}

void ListeMoyennesHistoriqueCalculerTris() {
    if (!tableListeHistorique) return;
    const std::array<std::string, 2>& colonnes = ColonnesTriListeHistorique();
    const int32_t c1 = NumeroCritereTriHistorique(colonnes[0]), c2 = NumeroCritereTriHistorique(colonnes[1]);
    // Walks by record number and not through the sort index, whose order changes as the keys are
    // rewritten. With the default columns the criteria are 0 and 2: Tri1 gets the year, Tri2 the
    // rank of the meta-subject's name.
    ParcourirNumeros(tableListeHistorique, [&] {
        LigneMoyenneHistorique& l = LigneCouranteListeHistorique();
        l.Tri1 = ValeurCritereTriHistorique(c1);
        l.Tri2 = ValeurCritereTriHistorique(c2);
        StockageModifierRecord(tableListeHistorique);
        return false;
    });
}

int32_t ValeurCritereTriHistorique(int32_t critere) {
    if (NumeroLigneListeHistorique() == 0) return 0;
    return ValeurCritere(critere, LigneCouranteListeHistorique(), HistoriqueDeLaLigne());
}

uint32_t ListeMoyennesHistoriqueNombreLignes() { return tableListeHistorique ? StockageNombreRecords(tableListeHistorique) : 0; }

// Positions count from 1 in sort order. The row reached becomes the one the Lire functions
// describe.
bool ListeMoyennesHistoriqueAllerALaLigne(uint32_t position) {
    return tableListeHistorique && position >= 1 && StockageAllerALaPosition(tableListeHistorique, kIndexTriListeHistorique, position);
}

LigneMoyenneHistorique ListeMoyennesHistoriqueLigneCourante() {
    return NumeroLigneListeHistorique() != 0 ? LigneCouranteListeHistorique() : LigneMoyenneHistorique{};
}

// Gives 0 when no row points to that history record, which includes a record whose combination was
// already taken by an earlier one.
uint32_t ListeMoyennesHistoriquePositionDuRecord(uint32_t historique) {
    if (!tableListeHistorique || historique == 0) return 0;
    StockageSauverPosition(tableListeHistorique);
    // The search takes its key from the record buffer, which is why the position is saved before
    // this write and restored at the end.
    LigneCouranteListeHistorique().Historique = historique;
    StockageChercherCle(tableListeHistorique, kIndexRecordListeHistorique);
    uint32_t position = 0;
    // The search can stop on a neighbouring key, so the value found is compared again.
    if (StockageStatut > 0 && LigneCouranteListeHistorique().Historique == historique)
        position = StockagePositionDuRecord(tableListeHistorique, StockageNumeroRecordCourant(tableListeHistorique), kIndexTriListeHistorique);
    StockageRestaurerPosition(tableListeHistorique);
    return position;
}

uint32_t ListeMoyennesHistoriqueRecordALaLigne(uint32_t position) {
    if (!tableListeHistorique) return 0;
    const uint32_t numero = StockageRecordALaPosition(tableListeHistorique, position, kIndexTriListeHistorique);
    // Read into a local copy, leaving the current row's buffer alone.
    LigneMoyenneHistorique l{};
    return numero != 0 && StockageLireRecord(tableListeHistorique, numero, &l, sizeof l) ? l.Historique : 0;
}

void LireAnneeLigneHistorique(std::string& texte) {
    const auto h = HistoriqueDeLaLigne();
    texte = h ? LibelleAnneeHistorique(h->Annee) : std::string();
}

void LireMetaMatiereLigneHistorique(std::string& texte) {
    const auto m = NumeroLigneListeHistorique() ? LireEnregistrement<MetaMatiere>(LigneCouranteListeHistorique().MetaMatiere) : std::nullopt;
    texte = m ? m->Nom.Texte() : std::string();
}

// The row's own teacher wins; otherwise the teachers of the details are joined with commas, in the
// order they were found. Without either the text is empty.
void LireProfesseursLigneHistorique(std::string& texte) {
    texte.clear();
    if (NumeroLigneListeHistorique() == 0) return;
    const uint32_t professeur = LigneCouranteListeHistorique().Professeur;
    if (professeur != 0) {
        texte = FormaterNomProfesseur(professeur, false, 2);
        return;
    }
    if (const std::vector<uint32_t>* p = ProfesseursDeLaLigne())
        for (uint32_t n : *p) texte += (texte.empty() ? "" : ", ") + FormaterNomProfesseur(n, false, 3);
}

void LireClasseLigneHistorique(std::string& texte) {
    texte.clear();
    if (NumeroLigneListeHistorique() == 0) return;
    const uint32_t classe = LigneCouranteListeHistorique().Classe;
    // Class 0 shows a translated label, whereas a class number that cannot be read leaves the text
    // empty.
    if (classe == 0) {
        texte = TraduireCle("EcnAffListeHistoriqueMultiples");
        return;
    }
    if (const auto c = LireEnregistrement<Classe>(classe)) texte = c->Nom.Texte();
}

void LireNiveauLigneHistorique(std::string& texte) {
    const auto h = HistoriqueDeLaLigne();
    const auto n = h ? LireEnregistrement<Niveau>(h->Niveau) : std::nullopt;
    texte = n ? n->Nom.Texte() : std::string();
}

void LireEtablissementLigneHistorique(std::string& texte) {
    const auto h = HistoriqueDeLaLigne();
    const auto e = h ? LireEnregistrement<Etablissement>(h->Etablissement) : std::nullopt;
    texte = e ? e->Nom.Texte() : std::string();
}

// Reads the average from the history record at each call, so a changed value shows at once while
// the row keeps its place until the sort keys are recalculated.
void LireMoyenneLigneHistorique(std::string& texte) {
    const auto h = HistoriqueDeLaLigne();
    texte = h ? NoteEnTexte(h->MoyenneClasse, true, false) : std::string();
}

} // namespace tvl
