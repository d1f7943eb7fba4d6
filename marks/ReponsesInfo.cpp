/*
 * Keeps the answers to one information item as a tree of rows in a single storage table: a total
 * row, level rows, class or group rows and pupil rows, told apart by Genre. Building recreates the
 * table, inserts the rows from the classes and then the groups, and ends by counting pupils and
 * choices up into the rows above them. Later edits patch the pupil's rows and those counts without
 * a rebuild. Rows refer to pupils, classes, groups and levels by position in their name order, not
 * by record number. Nearly everything goes through the table's current record, so a routine that
 * moves the cursor must save it or copy the row first.
 */
#include "marks/ReponsesInfo.h"
#include "marks/saisie/EcnDevoir.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/UniteTable.h"
#include "tables/web/TvlInformationsDiverses.h"

namespace tvl {

namespace {

TTableStockage* TableReponsesInfo = nullptr;
// Highest class key of the current tree. Classes and groups share the ClasseOuGroupe field: keys
// up to this value are classes, larger ones are groups shifted by it. With 12 here, key 15 is the
// group at position 3.
uint32_t PlusHauteClasse = 0;
std::vector<uint8_t> Comptes; // one flag per pupil position while counting

// The current record's buffer, not a copy: any cursor move or key search on the table changes what
// this reference shows.
LigneReponsesInfo& R_ReponsesInfo() { return EnregistrementCourant<LigneReponsesInfo>(TableReponsesInfo); }
TTableStockage* TE_ReponsesInfo() { return UniteEleves().Table(); }
// The tree's and the pupils' cursor moves, in one place each.
bool AllerReponsesInfo(TTableStockage* t, uint32_t numero) { return t && StockageAllerAuRecord(t, numero); }
void EcrireReponsesInfo() { StockageModifierRecord(TableReponsesInfo); }
uint32_t NumeroReponsesInfo(TTableStockage* t) { return StockageNumeroRecordCourant(t); }
// The action run on the tree, its cursor put back after.
template <class Action>
auto GarderCurseurReponsesInfo(Action&& action) {
    // The destructor puts the cursor back after the action's result has been computed, so the
    // action may move freely and still return a value read from another row.
    TPositionSauvee position(TableReponsesInfo);
    return action();
}
// Whether the tree was built for a text question: its total and levels stay hidden.
bool PlatReponsesInfo = false;

// The pupil's answer to the item, False when he gave none.
bool ReponseEleveInfo(uint32_t info, uint32_t eleve, ReponseInfoEleve& reponse) {
    // Reads through the answer's own record number, so no cursor of the tree is involved. An
    // answer that is not found leaves `reponse` untouched.
    const auto r = LireEnregistrement<ReponseQuestionnaire>(UniteReponsesQuestionnaire(), ReponseQuestionnaireDe(info, eleve));
    if (!r) return false;
    reponse.Date = r->DateReponse;
    reponse.Porte = r->ReponseTextuelle;
    reponse.Choix = 0;
    // Packs the seven bytes with the lowest first, so choice n becomes bit n of the 56 used.
    for (int i = 0; i < 7; ++i) reponse.Choix |= uint64_t(r->ReponseEnumere[i]) << (8 * i);
    reponse.Drapeau = r->ReponseSurInternet;
    return true;
}

// Turns a record number into its rank in the unit's index 2, the name order. 0 stands for none,
// which is why real positions can serve as non-zero keys.
uint32_t PositionReponsesInfo(const TUniteTable& unite, uint32_t numero) {
    return unite.Table() && numero ? StockagePositionDuRecord(unite.Table(), numero, 2) : 0;
}

// Choice n is bit n % 8 of byte n / 8: choice 10 is bit 2 of byte 1. Numbers outside 0 to 55 give
// false instead of reading past the seven bytes.
bool AChoix(const uint8_t* choix, int n) { return n >= 0 && n < 56 && (choix[n / 8] >> (n % 8)) & 1; }
// Reverse of the packing above: bits 0x0402 (choices 1 and 10) give bytes 0x02, 0x04 and five
// zeros.
void EcrireChoix(uint8_t* choix, uint64_t bits) {
    for (int i = 0; i < 7; ++i) choix[i] = uint8_t(bits >> (8 * i));
}

// A row with its keys and display bytes; False when its key is there already.
bool InsererReponsesInfo(int32_t genre, uint32_t niveau, uint32_t cle, uint32_t eleve, uint8_t repondu, uint8_t cachee, uint8_t deployee,
             uint8_t montree, const ReponseInfoEleve* reponse = nullptr) {
    // The buffer is cleared first so that the counters start at zero and nothing of the previously
    // current row leaks into the new one.
    std::memset(&R_ReponsesInfo(), 0, sizeof(LigneReponsesInfo));
    LigneReponsesInfo& r = R_ReponsesInfo();
    r.Genre = genre;
    r.Niveau = niveau;
    r.ClasseOuGroupe = cle;
    r.Eleve = eleve;
    r.Repondu = repondu;
    r.Cachee = cachee;
    r.Deployee = deployee;
    r.Montree = montree;
    // Choices are copied only for a pupil counted as answered, so an answer rejected by the caller
    // leaves no trace in the row or in the later counts.
    if (reponse && repondu) {
        r.Porte = reponse->Porte;
        EcrireChoix(r.Choix, reponse->Choix);
        r.Drapeau = reponse->Drapeau;
    }
    // Index 1 accepts a key once. The build relies on this refusal to insert the same level row
    // again for each class of that level.
    return StockageAjouterRecord(TableReponsesInfo);
}

// The first row of a key in index 2 (level) or 3 (class or group) made current.
bool PremiereDeCle(uint32_t index, uint32_t cle) {
    // Uses the record buffer as the search key, which overwrites the current row's contents.
    // Callers that still need their row must save the position around the call.
    std::memset(&R_ReponsesInfo(), 0, sizeof(LigneReponsesInfo));
    (index == 2 ? R_ReponsesInfo().Niveau : R_ReponsesInfo().ClasseOuGroupe) = cle;
    StockageChercherCle(TableReponsesInfo, index);
    // Only status 1 is taken as found; other results mean that the cursor is not on a row of this
    // key.
    return StockageStatut == 1;
}

// Adds a pupil (answered or not, with his choices) to the row of that record number.
void AjouterALaLigne(uint32_t numero, bool repondu, const uint8_t* choix) {
    // The row being added to is not the one the caller stands on, so the whole update runs with
    // the cursor saved.
    GarderCurseurReponsesInfo([&] {
        if (!AllerReponsesInfo(TableReponsesInfo, numero)) return;
        ++R_ReponsesInfo().NombreEleves;
        if (repondu) ++R_ReponsesInfo().NombreRepondus;
        // Choices are numbered from 1 and their counters from 0. TotalChoix counts ticks, not
        // pupils: a pupil with choices 2 and 5 adds 1 to the pupil count and 2 to TotalChoix.
        for (int n = 1; n <= kReponsesNombreChoix; ++n)
            if (AChoix(choix, n)) {
                ++R_ReponsesInfo().CompteChoix[n - 1];
                ++R_ReponsesInfo().TotalChoix;
            }
        EcrireReponsesInfo();
    });
}

// Record number of the first row with this key in index 2 or 3, or 0 when there is none, with the
// cursor left where it was.
uint32_t NumeroDePremiere(uint32_t index, uint32_t cle) {
    return GarderCurseurReponsesInfo([&] { return PremiereDeCle(index, cle) ? NumeroReponsesInfo(TableReponsesInfo) : 0u; });
}

// Fills the counters of the rows above the pupils and must run once, on freshly inserted rows, as
// it adds to what they hold. A pupil listed in a class and in a group has two rows: he adds 1 to
// the total and 1 to one level, but 1 to the class and 1 to the group.
void CompterReponsesInfo() {
    // Indexed directly by pupil position, which starts at 1, hence more entries than pupils.
    Comptes.assign(TE_ReponsesInfo() ? StockageNombreRecords(TE_ReponsesInfo()) + 2 : 2, 0);
    std::vector<uint32_t> eleves;
    // The pupil rows are listed before any counting, because counting moves the cursor and
    // rewrites rows of the table being walked.
    ParcourirIndex(TableReponsesInfo, 1, false, false, [] { return true; }, [] { return R_ReponsesInfo().Genre == kReponsesEleve; }, [&] {
        eleves.push_back(NumeroReponsesInfo(TableReponsesInfo));
        return false;
    });
    const uint32_t total = NumeroDePremiere(2, 0);
    for (uint32_t n : eleves) {
        if (!AllerReponsesInfo(TableReponsesInfo, n)) continue;
        // A copy, since the searches that follow overwrite the current record while its level, key
        // and choices are still needed.
        const LigneReponsesInfo l = R_ReponsesInfo();
        // Keeps the flag access in bounds should a position exceed the initial size.
        if (l.Eleve >= Comptes.size()) Comptes.resize(l.Eleve + 1, 0);
        if (!Comptes[l.Eleve]) {
            if (total) AjouterALaLigne(total, l.Repondu, l.Choix);
            // a class without a level (and every class of a text question) has no level row: the
            // first row of level 0 is the total, counted once
            if (const uint32_t niveau = NumeroDePremiere(2, l.Niveau); niveau && niveau != total) AjouterALaLigne(niveau, l.Repondu, l.Choix);
        }
        if (const uint32_t cle = NumeroDePremiere(3, l.ClasseOuGroupe)) AjouterALaLigne(cle, l.Repondu, l.Choix);
        Comptes[l.Eleve] = 1;
    }
}

// The pupils table's current pupil, as a position in the pupils' name order; 0 when none.
uint32_t PositionEleveCourantReponsesInfo() {
    if (!TE_ReponsesInfo() || NumeroReponsesInfo(TE_ReponsesInfo()) == 0) return 0;
    return PositionReponsesInfo(UniteEleves(), NumeroReponsesInfo(TE_ReponsesInfo()));
}

// The rows of the pupil at that position (record numbers).
std::vector<uint32_t> LignesDeLEleve(uint32_t eleve) {
    // Collects record numbers instead of handing out rows, so callers can rewrite rows and move
    // the cursor while they go through the list. Position 0 is refused because the total, level,
    // class and group rows all carry it.
    std::vector<uint32_t> lignes;
    if (!TableReponsesInfo || eleve == 0) return lignes;
    TPositionSauvee position(TableReponsesInfo);
    std::memset(&R_ReponsesInfo(), 0, sizeof(LigneReponsesInfo));
    R_ReponsesInfo().Eleve = eleve;
    StockageChercherCle(TableReponsesInfo, 4);
    // A positive status alone does not prove a match, so the pupil's position is tested on the
    // first row as on the following ones; equal keys are adjacent in index 4.
    for (bool ok = StockageStatut > 0; ok && R_ReponsesInfo().Eleve == eleve; ok = StockageAllerAuSuivant(TableReponsesInfo, 4))
        lignes.push_back(NumeroReponsesInfo(TableReponsesInfo));
    return lignes;
}

// An answer changed on a pupil row: the level and total rows follow for the first row of the pupil
// only, the class or group row for every row.
void Reporter(uint32_t niveau, uint32_t cle, bool premiere, const std::function<void()>& changer) {
    // `changer` runs with each upper row current in turn, so it must work on that row and take the
    // pupil's old and new values from its own variables.
    TPositionSauvee position(TableReponsesInfo);
    std::vector<uint32_t> lignes;
    if (premiere) {
        lignes.push_back(NumeroDePremiere(2, niveau));
        lignes.push_back(NumeroDePremiere(2, 0));
    }
    lignes.push_back(NumeroDePremiere(3, cle));
    // For level 0 the level search and the total search return the same row. Removing duplicates
    // keeps the change from being applied to it twice; a 0 for a missing row is skipped below.
    std::sort(lignes.begin(), lignes.end());
    lignes.erase(std::unique(lignes.begin(), lignes.end()), lignes.end());
    for (uint32_t n : lignes)
        if (n && AllerReponsesInfo(TableReponsesInfo, n)) {
            changer();
            EcrireReponsesInfo();
        }
}

bool ParcourirReponsesInfo(uint32_t index, const std::function<bool()>& garder, const std::function<bool()>& retenir,
               RappelReponsesInfo rappel, void* donnees, bool depuisCle) {
    // `garder` ends the walk as soon as it is false, `retenir` only skips a row, and `rappel`
    // stops the walk by returning true. With `depuisCle` the walk starts from the key the caller
    // has placed in the current record.
    if (!TableReponsesInfo) return false;
    return ParcourirIndex(TableReponsesInfo, index, depuisCle, false, garder, retenir, [&] { return rappel(donnees); });
}

// The record at that position of the unit's name order, 0 when none.
uint32_t NumeroALaPosition(const TUniteTable& unite, uint32_t position) {
    TTableStockage* t = unite.Table();
    if (!t || position == 0) return 0;
    // Resolving a position moves the unit's own cursor, which other code may be relying on, so it
    // is restored on return.
    TPositionSauvee garde(t);
    return StockageAllerALaPosition(t, 2, position) ? NumeroReponsesInfo(t) : 0;
}

// `lire` is run with the record at that position current, so it can use the unit's usual
// accessors. An unknown position gives an empty text.
std::string NomALaPosition(const TUniteTable& unite, uint32_t position, const std::function<std::string()>& lire) {
    std::string nom;
    if (const uint32_t numero = NumeroALaPosition(unite, position)) SurEnregistrement(unite, numero, [&] { nom = lire(); });
    return nom;
}

std::string TexteReponsesInfo(const LigneReponsesInfo& l) {
    // Pupil rows carry no counters, so they and empty classes share the fixed text. Otherwise 3
    // answers among 25 pupils give "3/25 ", trailing space included.
    if (l.Genre == kReponsesEleve || l.NombreEleves == 0) return "0/0 ";
    return std::to_string(l.NombreRepondus) + "/" + std::to_string(l.NombreEleves) + " ";
}

} // namespace

// The period hook takes precedence over the clock when it is set. Truncation drops the fraction so
// that the result is a whole day.
double ReponsesInfoAujourdhui() { return std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant()); }

// Frees any earlier table first, so it can be called for every rebuild. Record numbers and
// references taken before the call are no longer valid.
void ReponsesInfoDefinirTable() {
    ReponsesInfoLibererTable();
    StockageCreerTable(TableReponsesInfo, 0, sizeof(LigneReponsesInfo), 6);
    const LigneReponsesInfo& b = R_ReponsesInfo();
    // The unique tree order: Cachee first, which groups the shown rows, then level, class or
    // group, pupil. Upper rows hold 0 in the fields below their rank, so the total (0,0,0)
    // precedes level (2,0,0), which precedes class (2,5,0) and its pupil (2,5,31).
    StockageDefinirIndex(TableReponsesInfo, 1, 4, true);
    StockageDefinirPartieCle(TableReponsesInfo, 1, 1, &b.Cachee, 1, ComparerOctet);
    StockageDefinirPartieCle(TableReponsesInfo, 1, 2, &b.Niveau, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableReponsesInfo, 1, 3, &b.ClasseOuGroupe, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableReponsesInfo, 1, 4, &b.Eleve, 4, ComparerCardinal);
    // Indexes 2, 3 and 4 each cover one field and allow duplicates; they serve to reach all rows
    // of a level, of a class or group, or of a pupil.
    StockageDefinirIndex(TableReponsesInfo, 2, 1, false);
    StockageDefinirPartieCle(TableReponsesInfo, 2, 1, &b.Niveau, 4, ComparerCardinal);
    StockageDefinirIndex(TableReponsesInfo, 3, 1, false);
    StockageDefinirPartieCle(TableReponsesInfo, 3, 1, &b.ClasseOuGroupe, 4, ComparerCardinal);
    StockageDefinirIndex(TableReponsesInfo, 4, 1, false);
    StockageDefinirPartieCle(TableReponsesInfo, 4, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirIndex(TableReponsesInfo, 5, 5, false);
    StockageDefinirPartieCle(TableReponsesInfo, 5, 1, &b.Cachee, 1, ComparerOctet);
    StockageDefinirPartieCle(TableReponsesInfo, 5, 2, &b.Niveau, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableReponsesInfo, 5, 3, &b.ClasseOuGroupe, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableReponsesInfo, 5, 4, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableReponsesInfo, 5, 5, &b.Repondu, 1, ComparerOctetInverse);
    // Here Repondu comes before the pupil, in reverse, so pupils who answered precede the others
    // within a class. Upper rows are inserted with Repondu at 1 and pupil 0, which keeps a class
    // row ahead of its pupils.
    StockageDefinirIndex(TableReponsesInfo, 6, 5, false);
    StockageDefinirPartieCle(TableReponsesInfo, 6, 1, &b.Cachee, 1, ComparerOctet);
    StockageDefinirPartieCle(TableReponsesInfo, 6, 2, &b.Niveau, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableReponsesInfo, 6, 3, &b.ClasseOuGroupe, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableReponsesInfo, 6, 4, &b.Repondu, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(TableReponsesInfo, 6, 5, &b.Eleve, 4, ComparerCardinal);
}

void ReponsesInfoLibererTable() {
    if (TableReponsesInfo) StockageLibererTable(TableReponsesInfo);
    TableReponsesInfo = nullptr;
}

TTableStockage* ReponsesInfoTable() { return TableReponsesInfo; }
LigneReponsesInfo& ReponsesInfoCourante() { return R_ReponsesInfo(); }

void ReponsesInfoConstruire() { ReponsesInfoConstruirePour(InformationDiverseCouranteNumero()); }

// Rebuilds the whole tree for one item. The order matters: total, then classes, then groups, whose
// keys depend on the highest class key, and the counting last, once all rows exist. Without a
// class or pupil table the tree stays empty.
void ReponsesInfoConstruirePour(uint32_t info) {
    ReponsesInfoDefinirTable();
    TTableStockage* tc = UniteClasses().Table();
    TTableStockage* tg = UniteGroupes().Table();
    if (!tc || !TE_ReponsesInfo()) return;
    const auto item = LireEnregistrement<InformationDiverse>(UniteInformationsDiverses(), info);
    // For a text question the rows are filed flat: classes and groups go under level 0 and are
    // shown at once, while the total and levels are inserted hidden.
    const bool plat = item && item->GenreReponse == kReponseTextuelle;
    PlatReponsesInfo = plat;
    const uint8_t cacheeHaut = plat ? 1 : 0;
    PlusHauteClasse = 0;
    InsererReponsesInfo(kReponsesTotal, 0, 0, 0, 1, cacheeHaut, 1, 0);
    const double aujourdhui = ReponsesInfoAujourdhui();
    const double date = DateDansAnneeScolaire(aujourdhui);
    // The class and pupil cursors are moved throughout the build and return to the user's
    // selection when the function ends.
    TPositionSauvee pc(tc), pe(TE_ReponsesInfo());
    // A pupil row under a class or group; `dedans` tells whether he belonged to it on a date.
    const auto eleve = [&](uint32_t niveau, uint32_t cle, const std::function<bool(double)>& dedans) {
        ReponseInfoEleve reponse;
        const uint32_t numero = NumeroReponsesInfo(TE_ReponsesInfo());
        // An answer counts here only if the pupil belonged to this class or group at the date he
        // gave it. One who answered in a previous class therefore appears as not having answered
        // under his present one.
        const bool repondu = ReponseEleveInfo(info, numero, reponse) && dedans(DateDansAnneeScolaire(reponse.Date));
        TPositionSauvee pt(TableReponsesInfo);
        // Pupil rows start hidden, as every class and group row is inserted collapsed.
        InsererReponsesInfo(kReponsesEleve, niveau, cle, PositionReponsesInfo(UniteEleves(), numero), repondu, 1, 0, 0, &reponse);
    };
    const auto niveauDe = [](uint32_t classe) {
        uint32_t niveau = 0;
        SurEnregistrement(UniteClasses(), classe, [&] { niveau = PositionReponsesInfo(UniteNiveaux(), ClasseCourante().Niveau); });
        return niveau;
    };
    for (uint32_t classe : ClassesDeInformationDiverse(info)) {
        if (!AllerReponsesInfo(tc, classe)) continue;
        const uint32_t niveau = niveauDe(classe);
        const uint32_t cle = PositionReponsesInfo(UniteClasses(), classe);
        // Repeated for each class: the second class of a level meets the same key and is refused.
        // Level 0 is refused too, since its key equals that of the total row.
        InsererReponsesInfo(kReponsesNiveau, niveau, 0, 0, 1, cacheeHaut, 0, 1);
        const uint32_t niveauLigne = plat ? 0 : niveau;
        // a class without a level has no level row to open: it shows under the total
        InsererReponsesInfo(kReponsesClasse, niveauLigne, cle, 0, 1, plat || niveau == 0 ? 0 : 1, 0, plat ? 1 : 0);
        for (uint32_t e : ElevesDeClasseEntreDates(classe, date, date))
            if (AllerReponsesInfo(TE_ReponsesInfo(), e))
                eleve(niveauLigne, cle, [classe](double d) { return EleveEstDansClasseALaDate(classe, d); });
        // Must have its final value before the first group key is computed, so all classes are
        // handled ahead of the groups.
        PlusHauteClasse = std::max(PlusHauteClasse, cle);
    }
    // Without a group table the tree is made of classes only and still needs its counts.
    if (!tg) {
        CompterReponsesInfo();
        return;
    }
    TPositionSauvee pg(tg);
    for (uint32_t groupe : GroupesDeInformationDiverse(info)) {
        if (!AllerReponsesInfo(tg, groupe)) continue;
        // Shifted above every class key so the two kinds cannot collide: with a highest class key
        // of 12, the group at position 3 gets 15.
        const uint32_t cle = PositionReponsesInfo(UniteGroupes(), groupe) + PlusHauteClasse;
        std::vector<uint32_t> eleves;
        // The call receives no group number, so the group table must already stand on the wanted
        // group, as set at the top of the loop.
        GroupeListerElevesEntreDates(eleves, date, date);
        uint32_t niveauLigne = 0;
        for (uint32_t e : eleves) {
            if (!AllerReponsesInfo(TE_ReponsesInfo(), e)) continue;
            // A group has no level of its own: it gets a row under the level of each class its
            // pupils attend, repeats being refused by the unique key. A group whose pupils have no
            // class gets no row.
            for (uint32_t classe : ClassesDeLEleveEntreDates(e, aujourdhui, aujourdhui)) {
                const uint32_t niveau = niveauDe(classe);
                InsererReponsesInfo(kReponsesNiveau, niveau, 0, 0, 1, cacheeHaut, 0, 1);
                niveauLigne = plat ? 0 : niveau;
                InsererReponsesInfo(kReponsesGroupe, niveauLigne, cle, 0, 1, plat || niveau == 0 ? 0 : 1, 0, plat ? 1 : 0);
            }
        }
        // Runs after the loop above, so all pupils of the group are filed under one level, the
        // last one found there.
        for (uint32_t e : eleves)
            if (AllerReponsesInfo(TE_ReponsesInfo(), e))
                eleve(niveauLigne, cle, [groupe](double d) { return EleveEstDansGroupeALaDate(groupe, d); });
    }
    CompterReponsesInfo();
}

namespace {

// Replaces a pupil's choices in all his rows and passes the difference to the rows above. A pupil
// without rows, or position 0, changes nothing.
void ModifierEleveReponsesInfo(uint32_t eleve, uint64_t choix) {
    uint8_t nouveau[7];
    EcrireChoix(nouveau, choix);
    bool premiere = true;
    for (uint32_t n : LignesDeLEleve(eleve)) {
        // A row that already holds exactly these choices is left alone, with its answered flag and
        // the counts above it.
        if (!AllerReponsesInfo(TableReponsesInfo, n) || std::memcmp(R_ReponsesInfo().Choix, nouveau, 7) == 0) continue;
        const bool avait = R_ReponsesInfo().Repondu != 0;
        uint8_t ancien[7];
        // The old choices are kept aside because, inside the callback below, the current record is
        // the upper row and no longer the pupil's.
        std::memcpy(ancien, R_ReponsesInfo().Choix, 7);
        R_ReponsesInfo().Repondu = 1;
        R_ReponsesInfo().Porte = 0;
        std::memcpy(R_ReponsesInfo().Choix, nouveau, 7);
        EcrireReponsesInfo();
        Reporter(R_ReponsesInfo().Niveau, R_ReponsesInfo().ClasseOuGroupe, premiere, [&] {
            if (!avait) ++R_ReponsesInfo().NombreRepondus;
            // Only differences are applied: going from choice 2 to choices 2 and 5 adds 1 to the
            // counter of choice 5 and 1 to TotalChoix, and leaves choice 2 as it was.
            for (int c = 1; c <= kReponsesNombreChoix; ++c) {
                if (AChoix(nouveau, c) && !AChoix(ancien, c)) {
                    ++R_ReponsesInfo().CompteChoix[c - 1];
                    ++R_ReponsesInfo().TotalChoix;
                } else if (!AChoix(nouveau, c) && AChoix(ancien, c)) {
                    --R_ReponsesInfo().CompteChoix[c - 1];
                    --R_ReponsesInfo().TotalChoix;
                }
            }
        });
        // Set only after a row has really changed, so that the level and total rows receive the
        // change once however many rows the pupil has.
        premiere = false;
    }
}

void RetirerEleveReponsesInfo(uint32_t eleve) {
    bool premiere = true;
    for (uint32_t n : LignesDeLEleve(eleve)) {
        // Rows without an answer were never added to NombreRepondus; skipping them keeps the
        // unsigned counts from being lowered for nothing.
        if (!AllerReponsesInfo(TableReponsesInfo, n) || !R_ReponsesInfo().Repondu) continue;
        uint8_t ancien[7];
        std::memcpy(ancien, R_ReponsesInfo().Choix, 7);
        R_ReponsesInfo().Repondu = 0;
        R_ReponsesInfo().Porte = 0;
        std::memset(R_ReponsesInfo().Choix, 0, 7);
        R_ReponsesInfo().Drapeau = 0;
        EcrireReponsesInfo();
        Reporter(R_ReponsesInfo().Niveau, R_ReponsesInfo().ClasseOuGroupe, premiere, [&] {
            --R_ReponsesInfo().NombreRepondus;
            for (int c = 1; c <= kReponsesNombreChoix; ++c)
                if (AChoix(ancien, c)) {
                    --R_ReponsesInfo().CompteChoix[c - 1];
                    --R_ReponsesInfo().TotalChoix;
                }
        });
        premiere = false;
    }
}

} // namespace

void ReponsesInfoModifierEleve(uint64_t choix) { ModifierEleveReponsesInfo(PositionEleveCourantReponsesInfo(), choix); }

// Takes a pupil's record number, whereas the rows hold positions, hence the conversion; the
// variant without a number uses the pupils table's current pupil.
void ReponsesInfoModifierEleveNumero(uint32_t eleve, uint64_t choix) {
    ModifierEleveReponsesInfo(PositionReponsesInfo(UniteEleves(), eleve), choix);
}

void ReponsesInfoRetirerEleve() { RetirerEleveReponsesInfo(PositionEleveCourantReponsesInfo()); }

void ReponsesInfoRetirerEleveNumero(uint32_t eleve) { RetirerEleveReponsesInfo(PositionReponsesInfo(UniteEleves(), eleve)); }

// Goes through the whole tree in its order, including rows that are currently hidden.
bool ReponsesInfoParcourir(RappelReponsesInfo rappel, void* donnees) {
    return ParcourirReponsesInfo(1, [] { return true; }, [] { return true; }, rappel, donnees, false);
}

bool ReponsesInfoParcourirEleve(RappelReponsesInfo rappel, void* donnees) {
    if (!TableReponsesInfo || !TE_ReponsesInfo()) return false;
    for (uint32_t n : LignesDeLEleve(PositionEleveCourantReponsesInfo())) {
        // Saved anew for each row, so the callback may move the tree's cursor. Returns true as
        // soon as a callback does, without visiting the remaining rows.
        TPositionSauvee position(TableReponsesInfo);
        if (AllerReponsesInfo(TableReponsesInfo, n) && rappel(donnees)) return true;
    }
    return false;
}

bool ReponsesInfoParcourirClasseOuGroupe(uint32_t cle, RappelReponsesInfo rappel, void* donnees) {
    if (!TableReponsesInfo) return false;
    std::memset(&R_ReponsesInfo(), 0, sizeof(LigneReponsesInfo));
    R_ReponsesInfo().ClasseOuGroupe = cle;
    // The class or group row shares the key with its pupils; the test on Eleve leaves it out so
    // the callback receives pupil rows only.
    return ParcourirReponsesInfo(3, [cle] { return R_ReponsesInfo().ClasseOuGroupe == cle; }, [] { return R_ReponsesInfo().Eleve != 0; }, rappel, donnees, true);
}

bool ReponsesInfoParcourirNiveau(uint32_t niveau, RappelReponsesInfo rappel, void* donnees) {
    if (!TableReponsesInfo) return false;
    std::memset(&R_ReponsesInfo(), 0, sizeof(LigneReponsesInfo));
    R_ReponsesInfo().Niveau = niveau;
    // Unlike the walk by class, nothing is filtered out: the level's own row, its classes and
    // groups and their pupils are all passed on.
    return ParcourirReponsesInfo(2, [niveau] { return R_ReponsesInfo().Niveau == niveau; }, [] { return true; }, rappel, donnees, true);
}

uint32_t ReponsesInfoNombreLignesVisibles() {
    uint32_t n = 0;
    ParcourirNumeros(TableReponsesInfo, [&] {
        n += R_ReponsesInfo().Cachee == 0;
        return false;
    });
    return n;
}

// Describes the current row of the tree. Names are looked up at each call from the stored
// position, so they are not kept in the row itself.
std::string ReponsesInfoLibelle() {
    const LigneReponsesInfo& l = R_ReponsesInfo();
    switch (l.Genre) {
    case kReponsesTotal: return "Tous";
    case kReponsesNiveau: return NomALaPosition(UniteNiveaux(), l.Niveau, [] { return NiveauCourant().Nom.Texte(); });
    case kReponsesClasse:
    case kReponsesGroupe: return ReponsesInfoLibelleClasseOuGroupe();
    case kReponsesEleve: return NomALaPosition(UniteEleves(), l.Eleve, [] {
            std::string t;
            LireNomPrenomEleveCourant(t);
            return t;
        });
    default: return {};
    }
}

std::string ReponsesInfoLibelleClasseOuGroupe() { return ReponsesInfoLibelleClasseOuGroupe(R_ReponsesInfo()); }

// On a pupil row this gives the name of the class or group he is listed under. Keys up to
// PlusHauteClasse are looked up among classes; above it the shift is removed first, so 15 with a
// limit of 12 reads group 3.
std::string ReponsesInfoLibelleClasseOuGroupe(const LigneReponsesInfo& l) {
    if (l.Genre == kReponsesTotal || l.Genre == kReponsesNiveau || l.ClasseOuGroupe == 0) return {};
    if (l.ClasseOuGroupe <= PlusHauteClasse)
        return NomALaPosition(UniteClasses(), l.ClasseOuGroupe, [] { return ClasseCourante().Nom.Texte(); });
    return NomALaPosition(UniteGroupes(), l.ClasseOuGroupe - PlusHauteClasse, [] { return GroupeCourant().Nom.Texte(); });
}

std::string ReponsesInfoTexteReponses() { return TableReponsesInfo ? TexteReponsesInfo(R_ReponsesInfo()) : "0/0 "; }
std::string ReponsesInfoTexteReponses(const LigneReponsesInfo& ligne) { return TexteReponsesInfo(ligne); }

std::string ReponsesInfoTexteReponsesDe(uint32_t cle) {
    if (!TableReponsesInfo) return "0/0 ";
    TPositionSauvee position(TableReponsesInfo);
    return PremiereDeCle(3, cle) ? TexteReponsesInfo(R_ReponsesInfo()) : "0/0 ";
}

std::string ReponsesInfoPourcentageReponses(int quoi) { return TableReponsesInfo ? ReponsesInfoPourcentageReponses(R_ReponsesInfo(), quoi) : std::string(); }

std::string ReponsesInfoPourcentageReponses(const LigneReponsesInfo& l, int quoi) {
    if (l.Genre == kReponsesEleve || l.NombreEleves == 0) return {};
    // Integer division rounds down, and the other share is taken as the complement so both add up
    // to 100: 2 answers among 3 pupils give 66 and 34.
    const uint32_t part = l.NombreRepondus * 100 / l.NombreEleves;
    return std::to_string(quoi == 1 ? part : 100 - part) + " % ";
}

std::string ReponsesInfoPourcentageChoix(int choix) { return TableReponsesInfo ? ReponsesInfoPourcentageChoix(R_ReponsesInfo(), choix) : std::string(); }

std::string ReponsesInfoPourcentageChoix(const LigneReponsesInfo& l, int choix) {
    if (l.Genre == kReponsesEleve || l.TotalChoix == 0 || choix < 1 || choix > kReponsesNombreChoix) return {};
    // A share of all ticks, not of pupils: two pupils who both ticked choices 1 and 2 make 4
    // ticks, so each choice shows 50. Rounding down can leave the sum of the shares under 100.
    return std::to_string(l.CompteChoix[choix - 1] * 100 / l.TotalChoix) + " % ";
}

// Counts distinct pupils over the whole tree, so one listed in a class and in a group counts once.
// With `quoi` at 1 the text compares them with the school's non-historical pupils, otherwise the
// answered ones with those listed.
std::string ReponsesInfoCompterEleves(int quoi) {
    if (!TableReponsesInfo) return {};
    std::vector<uint8_t> vus;
    uint32_t distincts = 0, repondus = 0;
    ParcourirIndex(TableReponsesInfo, 4, false, false, [] { return true; }, [] { return R_ReponsesInfo().Genre == kReponsesEleve; }, [&] {
        if (R_ReponsesInfo().Eleve >= vus.size()) vus.resize(R_ReponsesInfo().Eleve + 1, 0);
        if (!vus[R_ReponsesInfo().Eleve]) {
            vus[R_ReponsesInfo().Eleve] = 1;
            ++distincts;
            repondus += R_ReponsesInfo().Repondu != 0;
        }
        return false;
    });
    if (quoi == 1) return std::to_string(distincts) + " / " + std::to_string(ElevesCompterNonHistoriques());
    return std::to_string(repondus) + "/" + std::to_string(distincts);
}

bool ReponsesInfoMajoritaire(int quoi) { return ReponsesInfoMajoritaire(R_ReponsesInfo(), quoi); }

bool ReponsesInfoMajoritaire(const LigneReponsesInfo& l, int quoi) {
    const uint32_t non = l.NombreEleves - l.NombreRepondus;
    // A tie makes both sides true: with 5 answers among 10 pupils, each value of `quoi` returns
    // true.
    return quoi == 1 ? l.NombreRepondus >= non : non >= l.NombreRepondus;
}

bool ReponsesInfoChoixMajoritaire(int choix) { return ReponsesInfoChoixMajoritaire(R_ReponsesInfo(), choix); }

bool ReponsesInfoChoixMajoritaire(const LigneReponsesInfo& l, int choix) {
    if (choix < 1 || choix > kReponsesNombreChoix) return false;
    // Several choices can share the maximum and all return true; when nothing has been ticked
    // every counter is 0, so each valid choice does.
    return l.CompteChoix[choix - 1] == *std::max_element(l.CompteChoix, l.CompteChoix + kReponsesNombreChoix);
}

bool ReponsesInfoEstClasse() { return R_ReponsesInfo().ClasseOuGroupe != 0 && R_ReponsesInfo().ClasseOuGroupe <= PlusHauteClasse; }
bool ReponsesInfoEstGroupe() { return R_ReponsesInfo().ClasseOuGroupe > PlusHauteClasse; }
// Gives back the position in the class or group unit, with the group shift removed; test the kind
// first, as the number alone does not tell which unit it belongs to.
uint32_t ReponsesInfoPositionClasseOuGroupe() {
    return ReponsesInfoEstGroupe() ? R_ReponsesInfo().ClasseOuGroupe - PlusHauteClasse : R_ReponsesInfo().ClasseOuGroupe;
}

bool ReponsesInfoAChoix(const LigneReponsesInfo& ligne, int choix) { return AChoix(ligne.Choix, choix); }

uint64_t ReponsesInfoChoix(const LigneReponsesInfo& ligne) {
    uint64_t bits = 0;
    for (int i = 0; i < 7; ++i) bits |= uint64_t(ligne.Choix[i]) << (8 * i);
    return bits;
}

namespace {

// Every row of the tree with its record number, in tree order.
std::vector<std::pair<uint32_t, LigneReponsesInfo>> ToutesLignesReponsesInfo() {
    // The rows are copied with their numbers, so callers can compare them and then modify the
    // table without disturbing a walk in progress.
    std::vector<std::pair<uint32_t, LigneReponsesInfo>> lignes;
    if (!TableReponsesInfo) return lignes;
    ParcourirReponsesInfo(1, [] { return true; }, [] { return true; }, [](void* p) {
        static_cast<std::vector<std::pair<uint32_t, LigneReponsesInfo>>*>(p)->emplace_back(NumeroReponsesInfo(TableReponsesInfo), R_ReponsesInfo());
        return false;
    }, &lignes, false);
    return lignes;
}

// The label is read from the tree's current record, not from `ligne`, so `ligne` must be the
// current row when this is called.
LigneArbreReponsesInfo VueReponsesInfo(uint32_t numero, const LigneReponsesInfo& ligne) {
    LigneArbreReponsesInfo v;
    v.Numero = numero;
    v.Ligne = ligne;
    if (ligne.Genre == kReponsesEleve) v.EleveNumero = NumeroALaPosition(UniteEleves(), ligne.Eleve);
    v.Libelle = ReponsesInfoLibelle();
    return v;
}

} // namespace

std::vector<LigneArbreReponsesInfo> ReponsesInfoLignesMontrees(int ordre) {
    std::vector<LigneArbreReponsesInfo> lignes;
    if (!TableReponsesInfo) return lignes;
    // All three indexes begin with Cachee, which keeps the shown rows together; the walk below can
    // therefore stop at the first hidden one.
    const uint32_t index = ordre == kOrdreLibelleReponsesInfo ? 5 : ordre == kOrdreParticipationReponsesInfo ? 6 : 1;
    std::memset(&R_ReponsesInfo(), 0, sizeof(LigneReponsesInfo));
    ParcourirReponsesInfo(index, [] { return R_ReponsesInfo().Cachee == 0; }, [] { return true; }, [](void* p) {
        auto* v = static_cast<std::vector<LigneArbreReponsesInfo>*>(p);
        v->push_back(VueReponsesInfo(NumeroReponsesInfo(TableReponsesInfo), R_ReponsesInfo()));
        return false;
    }, &lignes, true);
    return lignes;
}

std::vector<LigneArbreReponsesInfo> ReponsesInfoElevesDe(uint32_t cle) {
    std::vector<LigneArbreReponsesInfo> lignes;
    ReponsesInfoParcourirClasseOuGroupe(cle, [](void* p) {
        static_cast<std::vector<LigneArbreReponsesInfo>*>(p)->push_back(VueReponsesInfo(NumeroReponsesInfo(TableReponsesInfo), R_ReponsesInfo()));
        return false;
    }, &lignes);
    return lignes;
}

// Restores the cursor whatever the outcome. When the number is 0 or not found, `ligne` keeps its
// previous contents.
bool ReponsesInfoLireLigne(uint32_t numero, LigneArbreReponsesInfo& ligne) {
    if (!TableReponsesInfo || numero == 0) return false;
    return GarderCurseurReponsesInfo([&] {
        if (!AllerReponsesInfo(TableReponsesInfo, numero)) return false;
        ligne = VueReponsesInfo(numero, R_ReponsesInfo());
        return true;
    });
}

namespace {

void BasculerReponsesInfo(uint32_t numero) {
    if (!AllerReponsesInfo(TableReponsesInfo, numero) || R_ReponsesInfo().Genre == kReponsesEleve) return;
    // The new state is written before the rows are copied below, since the visibility of the
    // others is worked out from that copy.
    R_ReponsesInfo().Deployee = R_ReponsesInfo().Deployee ? 0 : 1;
    EcrireReponsesInfo();
    // Each row is shown when every row above it is expanded; the total and the levels of a text
    // question never are, its classes and groups always.
    const auto lignes = ToutesLignesReponsesInfo();
    // Returns, for the first matching row, whether it is expanded and whether it is shown; both
    // are false when there is no such row. The key is compared only for classes and groups.
    const auto deployee = [&](int32_t genre, uint32_t niveau, uint32_t cle) {
        for (const auto& [n, l] : lignes)
            if (l.Genre == genre && l.Niveau == niveau && (genre != kReponsesClasse && genre != kReponsesGroupe ? true : l.ClasseOuGroupe == cle))
                return std::make_pair(l.Deployee != 0, l.Cachee == 0);
        return std::make_pair(false, false);
    };
    const bool tous = deployee(kReponsesTotal, 0, 0).first;
    std::vector<std::pair<uint32_t, uint8_t>> changees;
    for (const auto& [n, l] : lignes) {
        bool montree = false;
        switch (l.Genre) {
        case kReponsesTotal: montree = !PlatReponsesInfo; break;
        case kReponsesNiveau: montree = !PlatReponsesInfo && tous; break;
        case kReponsesClasse:
        case kReponsesGroupe: {
            // under its level's row; a class without a level, which has none, under the total
            bool niveauTrouve = false;
            for (const auto& [m, k] : lignes) niveauTrouve = niveauTrouve || (k.Genre == kReponsesNiveau && k.Niveau == l.Niveau);
            montree = PlatReponsesInfo || (tous && (!niveauTrouve || deployee(kReponsesNiveau, l.Niveau, 0).first));
            break;
        }
        default: {
            // under the class or group row of its level, else under the first row of its key
            std::pair<bool, bool> haut{false, false};
            // Tries the class, then the group, at the pupil's own level. A group can have rows
            // under several levels while its pupils are filed under one, so the last resort is any
            // shown row with the same key.
            for (int32_t g : {kReponsesClasse, kReponsesGroupe})
                if (!haut.second) haut = deployee(g, l.Niveau, l.ClasseOuGroupe);
            if (!haut.second)
                for (const auto& [m, k] : lignes)
                    if ((k.Genre == kReponsesClasse || k.Genre == kReponsesGroupe) && k.ClasseOuGroupe == l.ClasseOuGroupe && k.Cachee == 0) {
                        haut = {k.Deployee != 0, true};
                        break;
                    }
            montree = haut.first && haut.second;
        }
        }
        // Changes are only noted here. Cachee leads the tree's key, so writing it moves the row in
        // the index, which is done after all decisions are made.
        if ((l.Cachee == 0) != montree) changees.emplace_back(n, montree ? 0 : 1);
    }
    for (const auto& [n, cachee] : changees)
        if (AllerReponsesInfo(TableReponsesInfo, n)) {
            R_ReponsesInfo().Cachee = cachee;
            EcrireReponsesInfo();
        }
}

} // namespace

void ReponsesInfoBasculerDeploiement(uint32_t numero) {
    if (TableReponsesInfo) GarderCurseurReponsesInfo([&] { BasculerReponsesInfo(numero); });
}

// Lists the pupils below a row as record numbers, each once and in name order. For a pupil row the
// list holds that pupil alone.
std::vector<uint32_t> ReponsesInfoElevesSous(uint32_t numero) {
    std::vector<uint32_t> eleves;
    LigneArbreReponsesInfo haut;
    if (!ReponsesInfoLireLigne(numero, haut)) return eleves;
    if (haut.Ligne.Genre == kReponsesEleve) {
        if (haut.EleveNumero) eleves.push_back(haut.EleveNumero);
        return eleves;
    }
    const auto lignes = ToutesLignesReponsesInfo();
    std::vector<uint32_t> cles;
    if (haut.Ligne.Genre == kReponsesClasse || haut.Ligne.Genre == kReponsesGroupe) cles.push_back(haut.Ligne.ClasseOuGroupe);
    // The total gathers the keys of all classes and groups, a level those filed under it; a class
    // or group row has already put in its own.
    for (const auto& [n, l] : lignes)
        if ((l.Genre == kReponsesClasse || l.Genre == kReponsesGroupe) &&
            (haut.Ligne.Genre == kReponsesTotal || (haut.Ligne.Genre == kReponsesNiveau && l.Niveau == haut.Ligne.Niveau)))
            cles.push_back(l.ClasseOuGroupe);
    std::vector<uint32_t> positions;
    // Pupils are matched by key and not by level, so a group reached through one of its levels
    // brings in all its pupils.
    for (const auto& [n, l] : lignes)
        if (l.Genre == kReponsesEleve && std::find(cles.begin(), cles.end(), l.ClasseOuGroupe) != cles.end()) positions.push_back(l.Eleve);
    // Sorted as positions, which is name order, before conversion to record numbers; a pupil found
    // in both a class and a group is kept once.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    for (uint32_t p : positions)
        if (const uint32_t e = NumeroALaPosition(UniteEleves(), p)) eleves.push_back(e);
    return eleves;
}


// Resets the pointer without freeing anything, so it must run before a tree has been built.
void InitialiserReponsesInfo() {
    TableReponsesInfo = nullptr;
    PlusHauteClasse = 0;
    PlatReponsesInfo = false;
}

void FinaliserReponsesInfo() {
    ReponsesInfoLibererTable();
    Comptes.clear();
}

} // namespace tvl
