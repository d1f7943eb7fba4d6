/*
 * Builds the rows of a class guidance statistic, keeps a cursor on them and turns their values
 * into text. StatOrientationConstruire works on the object StatOrientationCourante points to: it
 * adds one detail row per retained guidance entry, then for each slot adds subtotals over three
 * levels, computes the percentages and sets which rows show. The model's rubrique codes decide
 * which rubriques form the four levels, and so the sort keys. Visible rows come first within a
 * slot, and both the walk and the move to a first row rely on it, so a change of visibility must
 * be followed by TrierStat. The last functions turn a model's codes into the shown and hidden
 * lists and back, and read and write stored models.
 */
#include "tables/orientation/StatOrientationClasse.h"

#include <algorithm>
#include <optional>
#include <cstdio>
#include <tuple>

#include "foundation/Times.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlNature.h"
#include "tables/orientation/TvlOption.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/orientation/TvlSecteurDActivite.h"
#include "tables/orientation/TvlZone.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/temps/CalendrierAnnee.h"

namespace tvl {

// Neither created nor deleted here: the caller points it at a statistic before building. While it
// is null the functions that use it do nothing, or answer 0, false, null or an empty text.
// StatOrientationLiberer empties the rows but leaves the pointer set.
TypeStatOrientation* StatOrientationCourante = nullptr;
// Deepest kind of row shown after a build: 1 shows the first-level subtotals only, 4 the details
// as well. FinirEtape overwrites it with 4 when the pupil rubrique is the first level, and that 4
// stays for later builds until something sets it again.
int NiveauDetailStatOrientation = 1;

namespace {

// Every table a position rubrique reads is ordered by its index 2 (name, code or labels).
constexpr uint32_t kIndexNomsStatOrientation = 2;

// Titre and Libelle are translation keys. An entry is found by its place in the array, so
// kRubriquesStat must keep the order of the kRubStat constants.
struct RubriqueStat {
    const char* Nom;
    const char* Titre;
    const char* Libelle;
};
// The column names are ASCII identifiers; the names the user reads are in lang/.
constexpr RubriqueStat kRubriquesStat[kNombreRubriquesOrientation] = {
    {"Niveau", "EcnAffStatOrientationClasseNiveau", "EcnStatOrientationRubrique0"},
    {"Classe", "EcnAffStatOrientationClasseClasse", "EcnStatOrientationRubrique1"},
    {"Nature", "EcnAffStatOrientationClasseNature", "EcnStatOrientationRubrique2"},
    {"Orientation", "EcnAffStatOrientationClasseOrientation", "EcnStatOrientationRubrique3"},
    {"Specialite", "EcnAffStatOrientationClasseSpecialite", "EcnStatOrientationRubrique4"},
    {"Eleve", "EcnAffStatOrientationClasseEleve", "EcnStatOrientationRubrique5"},
    {"Sexe", "EcnAffStatOrientationClasseSexe", "EcnStatOrientationRubrique6"},
    {"DernierEtabFreq", "EcnAffStatOrientationClasseEtOrigine", "EcnStatOrientationRubrique7"},
    {"Zone", "EcnAffStatOrientationClasseZone", "EcnStatOrientationRubrique8"},
    {"SecteurActivite", "EcnAffStatOrientationClasseSecteur", "EcnStatOrientationRubrique9"},
    {"CSP", "EcnAffStatOrientationClasseCSP", "EcnStatOrientationRubrique10"},
    {"Options", "EcnAffStatOrientationClasseOptions", "EcnStatOrientationRubrique11"},
    {"Cycle", "EcnAffStatOrientationClasseCycle", "EcnStatOrientationRubrique12"},
    {"EtabAccueil", "EcnAffStatOrientationClasseEtab", "EcnStatOrientationRubrique13"},
    {"Origine", "EcnAffStatOrientationClasseOrigine", "EcnStatOrientationRubrique14"},
};

// A position in index 2 serves as value and as sort key, so sorting on it puts rows in the order
// of that index without comparing texts. Position 0 stands for no record.
uint32_t PositionStatOrientation(const TUniteTable& unite, uint32_t numero) {
    if (numero == 0 || !unite.Table())
        return 0;
    return StockagePositionDuRecord(unite.Table(), numero, kIndexNomsStatOrientation);
}

// The record at a position of the unit's index 2, read as a value; none outside.
template <class R>
std::optional<R> RecordALaPositionStat(const TUniteTable& unite, uint32_t position) {
    TTableStockage* t = unite.Table();
    // The no-value key can reach this point because subtotals copy their keys into their values,
    // so it is refused along with 0.
    if (position == 0 || uint32_t(position) == uint32_t(kCleStatOrientationSansValeur) || !t)
        return std::nullopt;
    TPositionSauvee garde(t);
    if (!StockageAllerALaPosition(t, kIndexNomsStatOrientation, position))
        return std::nullopt;
    return LireEnregistrement<R>(unite, StockageNumeroRecordCourant(t));
}

// Order of the rows: slot, visible before hidden, the four keys, then Id. A subtotal has 0 in its
// deeper keys and so comes before the rows under it that hold positive positions there: (2,5,0,0)
// precedes (2,5,1,7). Ids are unique, which leaves no ties and makes the result of std::sort the
// same each time.
bool ClefsAvant(const LigneStatOrientation& a, const LigneStatOrientation& b) {
    if (a.Etape != b.Etape)
        return a.Etape < b.Etape;
    if (a.Visible != b.Visible)
        return a.Visible > b.Visible;
    return std::tie(a.Cles[0], a.Cles[1], a.Cles[2], a.Cles[3], a.Id) <
           std::tie(b.Cles[0], b.Cles[1], b.Cles[2], b.Cles[3], b.Id);
}

// Courante and Pile hold indexes into Lignes, which a sort makes stale. They are turned into Ids
// before the sort and looked up again after it. Ids start at 1, so 0 can stand for no row; Pile
// holds index + 1, also with 0 for no row.
void TrierStat(TypeStatOrientation& s) {
    const uint32_t id = s.Courante >= 0 ? s.Lignes[size_t(s.Courante)].Id : 0;
    std::vector<uint32_t> pile;
    for (uint32_t p : s.Pile)
        pile.push_back(p ? s.Lignes[p - 1].Id : 0);
    std::sort(s.Lignes.begin(), s.Lignes.end(), ClefsAvant);
    auto indexDe = [&](uint32_t ident) {
        for (size_t i = 0; i < s.Lignes.size(); ++i)
            if (s.Lignes[i].Id == ident)
                return int(i);
        return -1;
    };
    s.Courante = id ? indexDe(id) : -1;
    for (size_t i = 0; i < pile.size(); ++i)
        s.Pile[i] = pile[i] ? uint32_t(indexDe(pile[i]) + 1) : 0;
}

// Working state of one build, handed as the void* of the entry visit. Eleve, Classe and Niveau
// change with each pupil, Genre and Trouvees with each kind tried. ProchainId runs on through both
// slots and their subtotals, which keeps the Ids unique in the whole statistic.
struct ConstructionStat {
    TypeStatOrientation* S;
    uint8_t Etape = 0;
    uint8_t Genre = 0;
    uint32_t Eleve = 0;
    uint32_t Classe = 0, Niveau = 0;
    uint32_t Trouvees = 0;
    uint32_t ProchainId = 1;
};

// Needs the pupil table's cursor on c.Eleve, because sex, last establishment and guardians come
// from EleveCourant. A rubrique whose record is missing keeps the value the row started with.
void RemplirValeursDetail(ConstructionStat& c, const OrientationEleve& o, LigneStatOrientation& l) {
    const Eleve& e = EleveCourant();
    uint32_t* v = l.Valeurs;
    v[kRubStatNiveau] = PositionStatOrientation(UniteNiveaux(), c.Niveau);
    v[kRubStatClasse] = PositionStatOrientation(UniteClasses(), c.Classe);
    if (o.Orientation && c.Niveau) {
        // The nature belongs to the link between orientation and level, not to the entry. Looking
        // up the link moves that table's cursor, hence the saved position.
        const auto lien = [&]() -> uint32_t {
            TTableStockage* t = UniteRelationsOrientationNiveau().Table();
            if (!t)
                return 0;
            TPositionSauvee garde(t);
            return RelationsOrientationNiveauTrouver(o.Orientation, c.Niveau)
                       ? RelationOrientationNiveauCourante().Nature
                       : 0;
        }();
        v[kRubStatNature] = PositionStatOrientation(UniteNatures(), lien);
    }
    v[kRubStatOrientation] = PositionStatOrientation(UniteOrientations(), o.Orientation);
    v[kRubStatSpecialite] = PositionStatOrientation(UniteSpecialites(), o.Specialite);
    v[kRubStatEleve] = PositionStatOrientation(UniteEleves(), c.Eleve);
    // Shifted by one because 0 means no value: a stored sex of 0 becomes 1, which the text
    // function shows as M. The cycle below is shifted the same way, and the text function takes
    // the 1 off again.
    v[kRubStatSexe] = uint32_t(e.Sexe) + 1;
    v[kRubStatEtabOrigine] = PositionStatOrientation(UniteEtablissements(), e.DernierEtablissement);
    v[kRubStatZone] = PositionStatOrientation(UniteZones(), o.Zone);
    if (const auto sp = LireEnregistrement<Specialite>(o.Specialite))
        v[kRubStatSecteur] = PositionStatOrientation(UniteSecteursDActivite(), sp->Secteur);
    if (const auto r = LireEnregistrement<Responsables>(e.Responsables))
        v[kRubStatCSP] = PositionStatOrientation(UniteEnumerations(), r->R[0].CategorieSociale);
    v[kRubStatOptions] = PositionStatOrientation(UniteOptions(), o.Option);
    if (const auto ori = LireEnregistrement<Orientation>(o.Orientation))
        v[kRubStatCycle] = uint32_t(ori->Cycle) + 1;
    // Unlike most rubriques this one keeps the record number, not a position, so rows keyed on it
    // sort by number and the text function reads the record directly by that number.
    if (o.EtablissementAccueil && LireEnregistrement<EtablissementAccueil>(o.EtablissementAccueil))
        v[kRubStatEtabAccueil] = o.EtablissementAccueil;
    v[kRubStatOrigine] = o.Origine;
}

// Visit callback for the current pupil's entries. Entries ranked after the first are left out, as
// are those of another kind than c.Genre. It returns false in every case, so the visit goes on to
// the next entry.
bool AjouterDetailStat(void* donnees) {
    auto& c = *static_cast<ConstructionStat*>(donnees);
    const OrientationEleve& o = OrientationEleveCourante();
    if (o.Rang > 1 || o.TypeOrientation != c.Genre)
        return false;
    ++c.Trouvees;
    LigneStatOrientation l;
    l.Etape = c.Etape;
    l.Visible = 1;
    l.Id = c.ProchainId++;
    // A value rather than the reference to the current record, since filling the row reads several
    // other tables.
    const OrientationEleve copie = o;
    RemplirValeursDetail(c, copie, l);
    // Each rubrique placed on a level gives its value as that level's key. If several rubriques
    // carry the same code, the first one in rubrique order with a nonzero value wins.
    for (int r = 0; r < kNombreRubriquesOrientation; ++r) {
        const int n = NiveauRubriqueStatOrientation(*c.S, r);
        if (n >= 0 && l.Cles[n] == 0)
            l.Cles[n] = int32_t(l.Valeurs[r]);
    }
    // A detail row must have four nonzero keys, or GenreLigneStatOrientation would take it for a
    // subtotal. This also covers levels no rubrique fills: with two rubriques shown, keys 2 and 3
    // of the details all get the no-value key.
    for (int32_t& k : l.Cles)
        if (k == 0)
            k = kCleStatOrientationSansValeur;
    c.S->Lignes.push_back(l);
    return false;
}

// The pupil's entries of the step, with the decisions' fallback when he has none of that kind.
void AjouterEtapeEleve(ConstructionStat& c, uint8_t etape, uint8_t genre) {
    c.Etape = etape;
    // Kind 6 tries 6, then 5, then 4; kind 5 tries 5, then 4; the others try only themselves. The
    // loop stops at the first kind that gave a row, so one pupil's rows in a slot never mix kinds.
    const uint8_t replis[3] = {genre, uint8_t(genre == 6 ? 5 : genre == 5 ? 4 : 0), uint8_t(genre == 6 ? 4 : 0)};
    for (uint8_t g : replis) {
        if (g == 0)
            break;
        c.Genre = g;
        c.Trouvees = 0;
        EleveParcourirOrientations(AjouterDetailStat, &c);
        if (c.Trouvees)
            break;
    }
}

// Subtotals of one level (3, 2 then 1) over the rows one level deeper, for a slot.
void AjouterSousTotaux(TypeStatOrientation& s, uint8_t etape, int niveau, uint32_t& prochainId) {
    // Relies on Lignes being sorted with the slot's rows all still visible, so that rows sharing
    // their first `niveau` keys follow one another and comparing with the last new subtotal is
    // enough. Details (2,5,1,7), (2,5,1,9) and (2,5,3,7) give (2,5,1) = 2 and (2,5,3) = 1 at level
    // 3, then (2,5) = 3 and (2) = 3.
    const int genreSource = niveau + 1;
    // Collected apart because inserting into Lignes during the loop would invalidate its
    // iterators.
    std::vector<LigneStatOrientation> nouveaux;
    for (const LigneStatOrientation& l : s.Lignes) {
        if (l.Etape != etape || GenreLigneStatOrientation(l) != genreSource)
            continue;
        // A detail weighs 1, while a subtotal brings the count it has already summed.
        const int32_t poids = genreSource == 4 ? 1 : l.Nombre;
        if (!nouveaux.empty() && std::equal(l.Cles, l.Cles + niveau, nouveaux.back().Cles)) {
            nouveaux.back().Nombre += poids;
            continue;
        }
        LigneStatOrientation t;
        t.Etape = etape;
        t.Visible = 1;
        t.Id = prochainId++;
        std::copy(l.Cles, l.Cles + niveau, t.Cles);
        t.Nombre = poids;
        // Only the rubriques of the levels the subtotal groups by get a value, taken from its key;
        // that may be the no-value key, which the text function shows as empty.
        for (int r = 0; r < kNombreRubriquesOrientation; ++r) {
            const int n = NiveauRubriqueStatOrientation(s, r);
            if (n >= 0 && n < niveau)
                t.Valeurs[r] = uint32_t(t.Cles[n]);
        }
        nouveaux.push_back(t);
    }
    s.Lignes.insert(s.Lignes.end(), nouveaux.begin(), nouveaux.end());
    TrierStat(s);
}

// Takes a slot from its detail rows to its final state. The subtotals must be made in the order 3,
// 2, 1, as each level adds up the rows of the one just below it.
void FinirEtape(TypeStatOrientation& s, uint8_t etape, uint32_t& prochainId) {
    TrierStat(s);
    AjouterSousTotaux(s, etape, 3, prochainId);
    AjouterSousTotaux(s, etape, 2, prochainId);
    AjouterSousTotaux(s, etape, 1, prochainId);
    uint32_t details = 0;
    for (const LigneStatOrientation& l : s.Lignes)
        if (l.Etape == etape && GenreLigneStatOrientation(l) == 4)
            ++details;
    // Without details there are no subtotals either, and the percentage would divide by zero.
    if (details == 0)
        return;
    // Share of the slot's detail rows, not of its pupils: a subtotal of 3 among 8 details gets
    // 37.5.
    for (LigneStatOrientation& l : s.Lignes)
        if (l.Etape == etape && GenreLigneStatOrientation(l) < 4)
            l.Pourcentage = float(static_cast<long double>(l.Nombre) / details * 100.0L);
    // With the pupil as first level the rule further down hides subtotals 1 to 3, so a shallower
    // depth would leave no row visible. Depth 4 keeps the details.
    if (s.NiveauEleve == 1)
        NiveauDetailStatOrientation = 4;
    const int d = NiveauDetailStatOrientation;
    for (LigneStatOrientation& l : s.Lignes) {
        if (l.Etape != etape)
            continue;
        const int g = GenreLigneStatOrientation(l);
        if (d < 4 && g > d)
            l.Visible = 0;
        // From the pupil's level down, subtotals stay hidden. With the pupil on level 2 and depth
        // 4, kinds 1 and 4 remain, and a first-level row opens straight onto its details.
        if (s.NiveauEleve != 0 && g < 4 && g >= int(s.NiveauEleve))
            l.Visible = 0;
    }
    // Hiding rows has broken the visible-first order, which has to be restored before the rows are
    // walked.
    TrierStat(s);
}

const LigneStatOrientation* LigneCouranteStat() {
    TypeStatOrientation* s = StatOrientationCourante;
    if (!s || s->Courante < 0 || size_t(s->Courante) >= s->Lignes.size())
        return nullptr;
    return &s->Lignes[size_t(s->Courante)];
}

} // namespace

// The kind is the number of leading levels the row has keys for: (2,5,0,0) is 2, a second-level
// subtotal. It is 4 only for details, whose empty keys were replaced by the no-value key.
int GenreLigneStatOrientation(const LigneStatOrientation& l) {
    if (l.Cles[1] == 0)
        return 1;
    if (l.Cles[2] == 0)
        return 2;
    if (l.Cles[3] == 0)
        return 3;
    return 4;
}

const char* NomRubriqueStatOrientation(int rubrique) {
    return rubrique >= 0 && rubrique < kNombreRubriquesOrientation ? kRubriquesStat[rubrique].Nom : "";
}
std::string LibelleRubriqueStatOrientation(int rubrique) {
    return rubrique >= 0 && rubrique < kNombreRubriquesOrientation
               ? TraduireCle(kRubriquesStat[rubrique].Libelle)
               : std::string();
}
// Answers the translation key itself, unlike LibelleRubriqueStatOrientation, which answers the
// translated text.
const char* CleTitreRubriqueStatOrientation(int rubrique) {
    return rubrique >= 0 && rubrique < kNombreRubriquesOrientation ? kRubriquesStat[rubrique].Titre : "";
}

// Finds the four smallest distinct codes among the shown rubriques, in ascending order, with 14
// marking an unfilled level. Codes met as 3, 1, 7, 1, 5 give {3}, {1,3}, {1,3,7}, no change for
// the repeated 1, then {1,3,5,7}. Codes of 14 and above never make a level.
void NiveauxStatOrientation(const ModeleOrientation& modele, uint32_t codes[4], uint32_t& niveauEleve) {
    uint32_t p[4] = {14, 14, 14, 14};
    for (int r = 0; r < kNombreRubriquesOrientation; ++r) {
        if (!modele.Visibles[r])
            continue;
        const uint32_t v = modele.Ordres[r];
        if (v < p[0]) {
            p[3] = p[2], p[2] = p[1], p[1] = p[0], p[0] = v;
        } else if (v < p[1] && v != p[0]) {
            p[3] = p[2], p[2] = p[1], p[1] = v;
        } else if (v < p[2] && v != p[1] && v != p[0]) {
            p[3] = p[2], p[2] = v;
        } else if (v < p[3] && v != p[2] && v != p[1] && v != p[0]) {
            p[3] = v;
        }
    }
    std::copy(p, p + 4, codes);
    const uint32_t eleve = modele.Ordres[kRubStatEleve];
    // 1 to 3 for the level the pupil rubrique stands on, 0 when it is hidden or not among the
    // first three. On the fourth level it needs no special treatment, since no subtotal is that
    // deep.
    niveauEleve = 0;
    // only a level a shown rubrique fills: a hidden pupil rubrique holding code 14 fills none
    for (uint32_t n = 0; n < 3; ++n)
        if (codes[n] < 14 && eleve == codes[n] && modele.Visibles[kRubStatEleve]) {
            niveauEleve = n + 1;
            break;
        }
}

// Answers the level from 0 to 3, or -1. The test below 14 matters when fewer than four rubriques
// are shown: a rubrique that really carries code 14 would otherwise match the mark of an unfilled
// level.
int NiveauRubriqueStatOrientation(const TypeStatOrientation& s, int rubrique) {
    if (rubrique < 0 || rubrique >= kNombreRubriquesOrientation)
        return -1;
    const uint32_t code = s.Modele.Ordres[rubrique];
    for (int n = 0; n < 4; ++n)
        if (s.CodesNiveaux[n] < 14 && code == s.CodesNiveaux[n])
            return n;
    return -1;
}

void ElevesStatOrientationClasses(const std::vector<uint32_t>& classes, LongSet& eleves) {
    const double debut = LireCalendrier().PremierJour, fin = debut + 364;
    // A pupil who was in several classes during the period is taken only for the class
    // LireClasseEleveEntreDates answers. The build asks the same question with the same dates, so
    // the class in his row is the one he was picked for. Pupils are added to the set, which is not
    // emptied first.
    for (uint32_t classe : classes)
        for (uint32_t eleve : ElevesDeClasseEntreDates(classe, debut, fin))
            if (LireClasseEleveEntreDates(eleve, debut, fin) == classe)
                LongSetAjouter(eleve, eleves);
}

void ElevesStatOrientationProfesseurs(const std::vector<uint32_t>& professeurs, LongSet& eleves) {
    // The visits take plain function pointers, so the lambdas capture nothing and receive this
    // state through the void* argument, passed on unchanged to the inner visit.
    struct Etat {
        LongSet* Eleves;
        double Debut, Fin;
    } e{&eleves, LireCalendrier().PremierJour, LireCalendrier().DernierJour};
    TTableStockage* te = UniteEleves().Table();
    if (!te)
        return;
    // The inner visit puts each pupil under the pupil table's cursor, where NumeroCourant reads
    // him; the caller's position is saved around the whole walk.
    TPositionSauvee garde(te);
    for (uint32_t professeur : professeurs)
        ProfesseurParcourirServices(
            professeur,
            [](void* d) {
                auto& e = *static_cast<Etat*>(d);
                ServiceParcourirEleves(
                    [](void* d2) {
                        LongSetAjouter(NumeroCourant(UniteEleves()), *static_cast<Etat*>(d2)->Eleves);
                        return false;
                    },
                    d, e.Debut, e.Fin);
                return false;
            },
            &e);
}

void StatOrientationConstruire(const LongSet& eleves, uint8_t etapeHaute, uint8_t etapeBasse,
                               const ModeleOrientation& modele) {
    TypeStatOrientation* s = StatOrientationCourante;
    if (!s)
        return;
    // The stack is emptied with the rows because its indexes would point into the old ones.
    s->Lignes.clear();
    s->Pile.clear();
    s->Courante = -1;
    s->Modele = modele;
    NiveauxStatOrientation(modele, s->CodesNiveaux, s->NiveauEleve);
    ConstructionStat c;
    c.S = s;
    const double debut = LireCalendrier().PremierJour;
    TTableStockage* te = UniteEleves().Table();
    // Slot 0 takes etapeHaute and slot 1 etapeBasse. With etapeHaute at 0 nothing is read and the
    // statistic stays empty, even if etapeBasse is given.
    if (te && etapeHaute) {
        for (uint32_t i = 1; i <= eleves.Nombre; ++i) {
            const uint32_t eleve = eleves[i];
            // Set for each pupil: the cursor has to stand on him while his entries are visited and
            // his values read, and a pupil whose record is not found is skipped.
            TPositionSauvee garde(te);
            if (!StockageAllerAuRecord(te, eleve))
                continue;
            c.Eleve = eleve;
            c.Classe = LireClasseEleveEntreDates(eleve, debut, debut + 364);
            const auto classe = LireEnregistrement<Classe>(c.Classe);
            c.Niveau = classe ? classe->Niveau : 0;
            AjouterEtapeEleve(c, 0, etapeHaute);
            if (etapeBasse)
                AjouterEtapeEleve(c, 1, etapeBasse);
        }
    }
    FinirEtape(*s, 0, c.ProchainId);
    if (etapeBasse)
        FinirEtape(*s, 1, c.ProchainId);
}

void StatOrientationLiberer() {
    if (TypeStatOrientation* s = StatOrientationCourante) {
        s->Lignes.clear();
        s->Pile.clear();
        s->Courante = -1;
    }
}

uint32_t StatOrientationCompterLignes(uint8_t etape) {
    uint32_t n = 0;
    if (const TypeStatOrientation* s = StatOrientationCourante)
        for (const LigneStatOrientation& l : s->Lignes)
            n += l.Etape == etape && l.Visible;
    return n;
}

// Counts visible rows of the slot from 1. When there are fewer than n, the current row stays as it
// was.
bool StatOrientationAllerALaLigne(uint32_t n, uint8_t etape) {
    TypeStatOrientation* s = StatOrientationCourante;
    if (!s || n == 0)
        return false;
    uint32_t rang = 0;
    for (size_t i = 0; i < s->Lignes.size(); ++i)
        if (s->Lignes[i].Etape == etape && s->Lignes[i].Visible && ++rang == n) {
            s->Courante = int(i);
            return true;
        }
    return false;
}

// Goes to the first row of the slot without testing Visible: the sort puts a visible row there
// whenever the slot has one.
bool StatOrientationAllerPremiereVisible(uint8_t etape) {
    TypeStatOrientation* s = StatOrientationCourante;
    if (!s)
        return false;
    for (size_t i = 0; i < s->Lignes.size(); ++i)
        if (s->Lignes[i].Etape == etape) {
            s->Courante = int(i);
            return true;
        }
    return false;
}

// Opens or closes the current subtotal by changing the rows under it, which are those sharing its
// first `genre` keys. A detail row has nothing to open.
void StatOrientationBasculer() {
    TypeStatOrientation* s = StatOrientationCourante;
    const LigneStatOrientation* courante = LigneCouranteStat();
    if (!s || !courante)
        return;
    const LigneStatOrientation ref = *courante;
    const int genre = GenreLigneStatOrientation(ref);
    if (genre == 4)
        return;
    const int p = int(s->NiveauEleve);
    for (LigneStatOrientation& l : s->Lignes) {
        if (l.Id == ref.Id || l.Etape != ref.Etape || !std::equal(ref.Cles, ref.Cles + genre, l.Cles))
            continue;
        const int g = GenreLigneStatOrientation(l);
        // Under a third-level row there are only details, which simply flip. Higher up, visible
        // rows of any depth are hidden, and hidden ones appear only if they are the next level
        // down. When that level is the pupil's, its subtotals stay hidden and the details appear
        // instead: with p = 2, a first-level row opens onto kind 4.
        if (genre == 3) {
            l.Visible = l.Visible ? 0 : 1;
        } else if (l.Visible) {
            l.Visible = 0;
        } else if ((g == genre + 1 && p != genre + 1) || (g == 4 && p == genre + 1)) {
            l.Visible = 1;
        }
    }
    TrierStat(*s);
}

// Calls rappel on each row of the slot, or on those of one kind when genre is not 0, and answers
// true if it stopped the walk. The row is made current during the call, so the functions that read
// the current row work inside it. rappel must not sort or rebuild the rows, as the walk holds a
// reference and an index into them.
bool StatOrientationParcourir(const std::function<bool(const LigneStatOrientation&)>& rappel, uint8_t etape,
                              bool visiblesSeulement, int genre) {
    TypeStatOrientation* s = StatOrientationCourante;
    if (!s)
        return false;
    const int sauvee = s->Courante;
    bool arret = false;
    if (StatOrientationAllerPremiereVisible(etape)) {
        for (size_t i = size_t(s->Courante); i < s->Lignes.size() && !arret; ++i) {
            const LigneStatOrientation& l = s->Lignes[i];
            // Rows of a slot are contiguous with the visible ones first, so the first hidden row
            // or the first row of another slot ends the walk.
            if (l.Etape != etape || (visiblesSeulement && !l.Visible))
                break;
            s->Courante = int(i);
            if (genre == 0 || GenreLigneStatOrientation(l) == genre)
                arret = rappel(l);
        }
    }
    s->Courante = sauvee;
    return arret;
}

// Stored as index + 1, so that no current row (-1) becomes 0 and row 4 becomes 5; TrierStat reads
// the stack with the same shift and keeps it right across a sort.
void StatOrientationSauverPosition() {
    if (TypeStatOrientation* s = StatOrientationCourante)
        s->Pile.push_back(uint32_t(s->Courante + 1));
}

void StatOrientationRestaurerPosition() {
    TypeStatOrientation* s = StatOrientationCourante;
    if (!s || s->Pile.empty())
        return;
    s->Courante = int(s->Pile.back()) - 1;
    s->Pile.pop_back();
}

const LigneStatOrientation* StatOrientationLigneCourante() {
    return LigneCouranteStat();
}

// Looks a value up again in its table each time, as rows hold positions, numbers or shifted codes
// and no text. In a subtotal the pupil column has no value when the pupil is not one of its
// levels, and it then shows the row's count.
std::string TexteRubriqueStatOrientation(const LigneStatOrientation& l, int rubrique) {
    if (rubrique < 0 || rubrique >= kNombreRubriquesOrientation)
        return {};
    const uint32_t v = l.Valeurs[rubrique];
    if (rubrique == kRubStatEleve && v == 0)
        return GenreLigneStatOrientation(l) < 4 ? std::to_string(l.Nombre) : std::string();
    if (v == 0 || v == uint32_t(kCleStatOrientationSansValeur))
        return {};
    std::string texte;
    switch (rubrique) {
    case kRubStatNiveau:
        if (TTableStockage* t = UniteNiveaux().Table()) {
            // The label is formatted from the current record, so the cursor really has to move
            // there; the pupil's name below is obtained the same way.
            TPositionSauvee garde(t);
            if (StockageAllerALaPosition(t, kIndexNomsStatOrientation, v))
                NiveauDonnerLibelle(true, texte);
        }
        return texte;
    case kRubStatClasse:
        if (const auto c = RecordALaPositionStat<Classe>(UniteClasses(), v))
            return c->Nom.Texte();
        return {};
    case kRubStatNature:
        if (const auto n = RecordALaPositionStat<Nature>(UniteNatures(), v))
            return n->Libelle.Texte();
        return {};
    case kRubStatOrientation:
        if (const auto o = RecordALaPositionStat<Orientation>(UniteOrientations(), v))
            return o->Code.Texte();
        return {};
    case kRubStatSpecialite:
        if (const auto sp = RecordALaPositionStat<Specialite>(UniteSpecialites(), v))
            return sp->Libelle.Texte();
        return {};
    case kRubStatEleve:
        if (TTableStockage* t = UniteEleves().Table()) {
            TPositionSauvee garde(t);
            if (StockageAllerALaPosition(t, kIndexNomsStatOrientation, v))
                FormaterNomEleveCourant(4, texte);
        }
        return texte;
    case kRubStatSexe:
        return TraduireCle(v == 1 ? "EcnAffStatOrientationClasseM" : "EcnAffStatOrientationClasseF");
    case kRubStatEtabOrigine:
        if (const auto e = RecordALaPositionStat<Etablissement>(UniteEtablissements(), v))
            return e->Nom.Texte();
        return {};
    case kRubStatZone:
        if (const auto z = RecordALaPositionStat<Zone>(UniteZones(), v))
            return z->Libelle.Texte();
        return {};
    case kRubStatSecteur:
        if (const auto sa = RecordALaPositionStat<SecteurDActivite>(UniteSecteursDActivite(), v))
            return sa->Libelle.Texte();
        return {};
    case kRubStatCSP:
        if (const auto en = RecordALaPositionStat<Enumeration>(UniteEnumerations(), v))
            return en->Libelle.Texte();
        return {};
    case kRubStatOptions:
        if (const auto op = RecordALaPositionStat<OptionOrientation>(UniteOptions(), v)) {
            texte = op->Libelle1.Texte() + ", " + op->Libelle2.Texte() + ", " + op->Libelle3.Texte();
            if (texte.size() > 40)
                texte.resize(40);
        }
        return texte;
    case kRubStatCycle:
        OrientationLibelleCycle(uint8_t(v - 1), texte);
        return texte;
    case kRubStatEtabAccueil:
        if (const auto ea = LireEnregistrement<EtablissementAccueil>(v))
            return ea->Nom.Texte() + " (" + ea->Departement.Texte() + ")";
        return {};
    case kRubStatOrigine:
        TexteSourceOrientation(uint8_t(v), texte);
        return texte;
    default:
        return {};
    }
}

// Empty for a zero share. The rounding to one decimal means that a small positive share such as
// 0.04 still shows as 0 with one zero decimal. Without a configured separator a comma is used, so
// 37.5 gives 37,5.
std::string TextePourcentageStatOrientation(const LigneStatOrientation& l) {
    if (!(l.Pourcentage > 0.0f))
        return {};
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%.1f", double(l.Pourcentage));
    std::string texte = tampon;
    for (char& c : texte)
        if (c == '.')
            c = SeparateurDecimal ? SeparateurDecimal : ',';
    return texte;
}

std::string StatOrientationTexte(int rubrique) {
    const LigneStatOrientation* l = LigneCouranteStat();
    return l ? TexteRubriqueStatOrientation(*l, rubrique) : std::string();
}

std::string StatOrientationTextePourcentage() {
    const LigneStatOrientation* l = LigneCouranteStat();
    return l ? TextePourcentageStatOrientation(*l) : std::string();
}

// Expects distinct codes from 1 to the number of rubriques, as
// RenumeroterPersonnalisationStatOrientation gives them. The shown list comes out in code order,
// the hidden one in rubrique order.
void ListesPersonnalisationStatOrientation(const ModeleOrientation& m, std::vector<uint32_t>& montrees,
                                           std::vector<uint32_t>& cachees) {
    montrees.clear();
    cachees.clear();
    bool pris[kNombreRubriquesOrientation] = {};
    for (uint32_t code = 1; code <= uint32_t(kNombreRubriquesOrientation); ++code)
        for (int r = 0; r < kNombreRubriquesOrientation; ++r)
            if (!pris[r] && m.Ordres[r] == code) {
                pris[r] = true;
                (m.Visibles[r] ? montrees : cachees).push_back(uint32_t(r));
                break;
            }
    std::sort(cachees.begin(), cachees.end());
}

void VisiblesPersonnalisationStatOrientation(ModeleOrientation& m, const std::vector<uint32_t>& montrees) {
    for (int r = 0; r < kNombreRubriquesOrientation; ++r)
        m.Visibles[r] = std::find(montrees.begin(), montrees.end(), uint32_t(r)) != montrees.end() ? 1 : 0;
}

// Shown rubriques take the codes 1, 2, 3 and so on in list order, the hidden ones the codes after
// them. A list of 3, 0, 5 gives those rubriques 1, 2 and 3, then rubrique 1 gets 4 and rubrique 2
// gets 5. The list must hold no duplicate, and the visibility must be set first because the second
// loop reads it.
void RenumeroterPersonnalisationStatOrientation(ModeleOrientation& m, const std::vector<uint32_t>& montrees) {
    VisiblesPersonnalisationStatOrientation(m, montrees);
    uint32_t code = 1;
    for (uint32_t r : montrees)
        if (r < uint32_t(kNombreRubriquesOrientation))
            m.Ordres[r] = code++;
    for (int r = 0; r < kNombreRubriquesOrientation; ++r)
        if (!m.Visibles[r])
            m.Ordres[r] = code++;
}

std::optional<ModeleOrientation> LireModeleStatOrientation(uint32_t numero) {
    return LireEnregistrement<ModeleOrientation>(numero);
}

// The move to the record must succeed first, since the stored CleFichier and Ident are taken from
// the current record and replace those of m. Answers false when number, table or record is
// missing. The cursor is not put back.
bool EcrireModeleStatOrientation(uint32_t numero, const ModeleOrientation& m) {
    TTableStockage* t = UniteModelesOrientation().Table();
    if (!t || numero == 0 || !StockageAllerAuRecord(t, numero))
        return false;
    ModeleOrientation r = m;
    r.CleFichier = ModeleOrientationCourant().CleFichier;
    r.Ident = ModeleOrientationCourant().Ident;
    return ModelesOrientationModifier(r);
}

std::vector<uint32_t> ModelesStatOrientation() {
    std::vector<uint32_t> v;
    TTableStockage* t = UniteModelesOrientation().Table();
    if (!t)
        return v;
    TPositionSauvee garde(t);
    // Positions start at 1 and the first move that fails marks the end, so the record numbers come
    // in the order of index 2.
    for (uint32_t p = 1; StockageAllerALaPosition(t, kIndexNomsStatOrientation, p); ++p)
        v.push_back(StockageNumeroRecordCourant(t));
    return v;
}

std::string NomModeleStatOrientation(uint32_t numero) {
    const auto m = LireEnregistrement<ModeleOrientation>(numero);
    return m ? m->Nom.Texte() : std::string();
}

} // namespace tvl
