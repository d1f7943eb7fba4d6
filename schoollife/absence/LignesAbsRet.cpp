/*
 * Builds in memory the rows of a school-life list, sorts them on two unsigned keys and supplies
 * the texts of its cells and titles. A request names classes, regimes, dates and a kind of event;
 * the build puts the class table on each class, walks its pupils, and a callback per kind of
 * record turns the current record into a row. The screen's rows live in one static set, while
 * LignesAbsRetTrieesPour works on a set of its own; both go through the same scratch row and the
 * same table cursors. Display order and ranks are recomputed at the first read after a change. A
 * build sets no sort key, so a sort has to follow it.
 */
#include "schoollife/absence/LignesAbsRet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <tuple>

#include "controls/EtatFenetre.h"
#include "dialogs/NomsColonnesListes.h"
#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/pupil/EvenementsEleve.h"
#include "tables/ShortString.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceInternat.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {

namespace {
namespace lignesabsret {

// The name indexes of the tables whose positions the rows keep and sort by.
constexpr uint32_t kIndexNomAbsRet = 2;

// Largest unsigned value: a row for which the column gives no key comes after those that have one.
constexpr uint32_t kSansCleAbsRet = 0xFFFFFFFFu;
// Stands in a row's PlaceFin for an absence still open. It has to be tested before the field is
// cast to an unsigned place, where it would become 4294967295.
constexpr int32_t kFinOuverteAbsRet = -1;

// The rows in the order they were added (a row's Numero is its rank there, from 1) and, once asked,
// their display order and the ranks of two orders the sort keys read; `Creees` until freed.
struct LignesEnMemoireAbsRet {
    // Set by a creation or a build, even one that finds no table and leaves the set empty. Adding
    // a single pupil's rows is refused while it is false.
    bool Creees = false;
    // Only ever appended to: sorting changes the keys and the index vectors below, so an index or
    // a Numero stays good until the set is replaced.
    std::vector<LigneListeAbsRet> Lignes;
    // A pupil met through two classes gives each record once: pupil, start and kind are unique.
    std::set<std::tuple<uint32_t, double, uint8_t>, bool (*)(const std::tuple<uint32_t, double, uint8_t>&,
                                                             const std::tuple<uint32_t, double, uint8_t>&)>
        Uniques{CleUniqueAvant};
    // Maps a display rank, from 0, to a row index; PositionAffichage is its inverse, with
    // positions from 1.
    std::vector<uint32_t> Affichage;                      // row indexes, display order
    std::vector<uint32_t> PositionAffichage;              // by row index, from 1
    std::vector<uint32_t> RangGenreSource, RangAccompagnateur; // by row index, from 1
    // Cleared by each insertion and each sort. Code that changes the rows or their keys without
    // clearing it would leave readers with the former order and ranks.
    bool AJour = false;

    // Strict order on pupil, then start, then kind. Starts go through ComparerDeuxReels, so two
    // that it holds equal count as the same start and the second row is refused.
    static bool CleUniqueAvant(const std::tuple<uint32_t, double, uint8_t>& a, const std::tuple<uint32_t, double, uint8_t>& b) {
        if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) < std::get<0>(b);
        if (const int32_t c = ComparerDeuxReels(std::get<1>(a), std::get<1>(b)); c != 0) return c < 0;
        return std::get<2>(a) < std::get<2>(b);
    }
};

// The list screen's rows.
LignesEnMemoireAbsRet& LignesAbsRet() {
    // One set for the whole run. Freeing or rebuilding assigns new contents to the same object, so
    // a reference to the set stays valid, but not one to its rows.
    static LignesEnMemoireAbsRet l;
    return l;
}

// The ranks of each row in an order, ties in the order added.
template <class Avant>
std::vector<uint32_t> RangsAbsRet(const std::vector<LigneListeAbsRet>& lignes, Avant avant) {
    // Sorts the indexes, then inverts the permutation. Keys 5, 2, 5 give the order 1, 0, 2 and so
    // the ranks 2, 1, 3: equal rows still get distinct ranks, which means a second sort key cannot
    // separate them.
    std::vector<uint32_t> ordre(lignes.size());
    for (uint32_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
    std::stable_sort(ordre.begin(), ordre.end(), [&](uint32_t x, uint32_t y) { return avant(lignes[x], lignes[y]); });
    std::vector<uint32_t> rangs(lignes.size());
    for (uint32_t p = 0; p < ordre.size(); ++p) rangs[ordre[p]] = p + 1;
    return rangs;
}

// Copies both texts into short strings because the comparison works on that form; the companions'
// order is thus that of ComparerChaineCourte, not the byte order of std::string.
int32_t ComparerAccompagnateursAbsRet(const std::string& a, const std::string& b) {
    ShortString<255> x, y;
    x.Affecter(a);
    y.Affecter(b);
    return ComparerChaineCourte(&x, &y, sizeof x);
}

// The display order and the ranks again once rows were added or re-keyed.
const LignesEnMemoireAbsRet& OrdonneesAbsRet(LignesEnMemoireAbsRet& m = LignesAbsRet()) {
    // Everything below is computed together, so the display order and the ranks always describe
    // the same rows. With nothing changed since the last call, the cost is this test.
    if (m.AJour) return m;
    const auto& l = m.Lignes;
    m.Affichage.resize(l.size());
    for (uint32_t i = 0; i < l.size(); ++i) m.Affichage[i] = i;
    std::stable_sort(m.Affichage.begin(), m.Affichage.end(), [&](uint32_t x, uint32_t y) {
        // The second key counts only where the first ones are equal; rows equal on both stay in
        // the order they were added, thanks to the stable sort.
        return std::pair(l[x].Cle1, l[x].Cle2) < std::pair(l[y].Cle1, l[y].Cle2);
    });
    m.PositionAffichage.resize(l.size());
    for (uint32_t p = 0; p < m.Affichage.size(); ++p) m.PositionAffichage[m.Affichage[p]] = p + 1;
    // These two ranks do not depend on Cle1 and Cle2, which is why the computing of the keys may
    // itself call this method.
    m.RangGenreSource = RangsAbsRet(l, [](const LigneListeAbsRet& x, const LigneListeAbsRet& y) {
        return std::pair(x.Genre, x.Source) < std::pair(y.Genre, y.Source);
    });
    m.RangAccompagnateur = RangsAbsRet(l, [](const LigneListeAbsRet& x, const LigneListeAbsRet& y) {
        return ComparerAccompagnateursAbsRet(x.Accompagnateur, y.Accompagnateur) < 0;
    });
    m.AJour = true;
    return m;
}

// The display position of a row index, from 1.
uint32_t PositionAffichageAbsRet(uint32_t indice) {
    // Takes an index from 0 and returns a position from 1, so 0 is free to mean that there is no
    // such row.
    const auto& p = OrdonneesAbsRet().PositionAffichage;
    return indice < p.size() ? p[indice] : 0;
}

// One pair of column names per display choice, 0 to 5. Held apart from the rows, so freeing or
// rebuilding the list does not forget them.
std::array<std::pair<std::string, std::string>, 6>& ColonnesTriMemorisees() {
    static std::array<std::pair<std::string, std::string>, 6> paires;
    return paires;
}

// Gives 0 without a table or a record number, which as a sort key comes before any larger
// position.
uint32_t PositionNomAbsRet(TTableStockage* t, uint32_t numero) {
    return t && numero ? StockagePositionDuRecord(t, numero, kIndexNomAbsRet) : 0;
}

// The rows being built and what they are asked for.
struct ConstructionAbsRet {
    // Both members are references: the set and the request must outlive the walk that uses them.
    LignesEnMemoireAbsRet& Cible;
    const DemandeLignesAbsRet& Demande;
};

// What the pupil's rows share, read once per pupil.
struct EleveEnCoursAbsRet {
    // Points to the construction held by the caller for the time of the walk; the record callbacks
    // reach the target set and the dates through it.
    const ConstructionAbsRet* Construction = nullptr;
    uint32_t Eleve = 0;
    // The pupil's position in the name index. It serves as the sort key for the name and also as
    // the pupil's identity in the uniqueness test.
    uint32_t Rang = 0;
};

// The row being made, added by InsererAbsRet.
LigneListeAbsRet& LigneEnCoursAbsRet() {
    // A single scratch row shared by all the callbacks: NouvelleAbsRet resets it, the callback
    // fills it, InsererAbsRet copies it into the set. Starting another row between those steps
    // would overwrite the first.
    static LigneListeAbsRet l;
    return l;
}

// Resets the whole scratch row first, so a field that a kind does not fill keeps its default
// instead of the previous record's value.
LigneListeAbsRet& NouvelleAbsRet(const EleveEnCoursAbsRet& p, uint8_t genre, uint32_t source, double debut) {
    LigneListeAbsRet& e = LigneEnCoursAbsRet();
    e = LigneListeAbsRet{};
    e.Genre = genre;
    e.Source = source;
    e.Eleve = p.Eleve;
    e.RangEleve = p.Rang;
    e.Debut = debut;
    // The class is the pupil's on the day the event starts, not the one being walked: a pupil who
    // changed class shows the class of that day. The floor drops the hour.
    e.RangClasse = PositionNomAbsRet(UniteClasses().Table(), LireClasseEleveALaDate(p.Eleve, std::floor(debut)));
    return e;
}

// A refused row (the record is listed already, through another class) is simply not listed.
void InsererAbsRet(const EleveEnCoursAbsRet& p) {
    LignesEnMemoireAbsRet& m = p.Construction->Cible;
    LigneListeAbsRet& e = LigneEnCoursAbsRet();
    // Tested before the number is given, so a refused row uses none and Lignes[Numero - 1] remains
    // the row itself. A pupil of rank 12 met again through a second class brings the same rank,
    // start and kind, and is stopped here.
    if (!m.Uniques.insert({e.RangEleve, e.Debut, e.Genre}).second) return;
    e.Numero = uint32_t(m.Lignes.size()) + 1;
    m.Lignes.push_back(e);
    m.AJour = false;
}

// Keeps what overlaps the requested range, both ends included, compared in whole days. An event
// from day 100 to day 103 is kept for the range 103 to 110 and dropped for 104 to 110.
bool DansDatesAbsRet(const EleveEnCoursAbsRet& p, double premier, double dernier) {
    const DemandeLignesAbsRet& d = p.Construction->Demande;
    return !(std::floor(premier) > d.DateFin) && !(std::floor(dernier) < d.DateDebut);
}

bool AjouterAbsenceAbsRet(void* p) {
    const auto& eleve = *static_cast<const EleveEnCoursAbsRet*>(p);
    const Absence a = AbsenceCourante();
    // An end place is obtained for an open absence too; it serves the date test and the raw
    // half-day count, while the row itself records that the absence is open.
    const uint32_t fin = AbsenceDonnerPlaceFin();
    // An open absence that began after the last worked place before now still reaches its first day.
    const uint32_t dernier = a.PlaceFin == kPlaceOuverte ? std::max(fin, a.PlaceDebut) : fin;
    if (!DansDatesAbsRet(eleve, ConvertirPlaceEnDate(a.PlaceDebut), ConvertirPlaceEnDate(dernier))) return false;
    // The four counts concern the current absence, so they are taken while the table stands on it,
    // before NouvelleAbsRet looks up the pupil's class.
    const uint32_t places = AbsenceCompterPlacesCoursManquees();
    const uint32_t brutes = AbsenceCompterDJBrutesEntre(a.PlaceDebut, fin);
    const int32_t calculees = AbsenceCompterDJCalculees();
    const int32_t bulletin = AbsenceDJBulletin();
    LigneListeAbsRet& e = NouvelleAbsRet(eleve, kLigneAbsRetAbsence, StockageNumeroRecordCourant(UniteAbsences().Table()),
                                 ConvertirPlaceEnDateHeure(a.PlaceDebut, false));
    e.PlaceDebut = int32_t(a.PlaceDebut);
    e.PlaceFin = a.PlaceFin == kPlaceOuverte ? kFinOuverteAbsRet : int32_t(a.PlaceFin);
    e.Motif = a.Motif;
    e.Recevable = a.Recevable;
    e.HorsEtablissement = a.HorsEtablissement;
    e.Sante = a.CauseSante;
    e.Regle = a.Regle;
    // This field depends on the kind: missed course places for an absence, the duration for a
    // lateness. Read it only together with Genre.
    e.Heures = places;
    e.DJBrutes = brutes;
    // The field is unsigned: without the floor at zero, a result of -1 would be stored as
    // 4294967295.
    e.DJCalculees = uint32_t(std::max(0, calculees));
    e.DJBulletin = uint32_t(std::max(0, bulletin));
    InsererAbsRet(eleve);
    return false;
}

// A lateness lies on a single day, so that day is passed as both ends of the date test. Its
// subject is not in the record: it is looked up from the pupil's course at that place.
bool AjouterRetardAbsRet(void* p) {
    const auto& eleve = *static_cast<const EleveEnCoursAbsRet*>(p);
    const Retard r = RetardCourant();
    const double jour = ConvertirPlaceEnDate(r.Place);
    if (!DansDatesAbsRet(eleve, jour, jour)) return false;
    const uint32_t matiere = MatiereDuCoursEleve(eleve.Eleve, r.Place);
    LigneListeAbsRet& e = NouvelleAbsRet(eleve, kLigneAbsRetRetard, StockageNumeroRecordCourant(UniteRetards().Table()),
                                 ConvertirPlaceEnDateHeure(r.Place, false));
    e.PlaceDebut = int32_t(r.Place);
    e.Motif = r.Motif;
    e.Matiere = matiere;
    e.Regle = r.Regle;
    e.Heures = uint32_t(std::max(0, r.Duree));
    InsererAbsRet(eleve);
    return false;
}

// The start is the date as the record holds it. GenreRepas is a set of bits, 1 for noon and 2 for
// evening, which the date text reads back.
int AjouterRepasAbsRet(void* p) {
    const auto& eleve = *static_cast<const EleveEnCoursAbsRet*>(p);
    const AbsenceRepas r = AbsenceRepasCourante();
    if (!DansDatesAbsRet(eleve, r.Date, r.Date)) return 0;
    LigneListeAbsRet& e = NouvelleAbsRet(eleve, kLigneAbsRetRepas, StockageNumeroRecordCourant(UniteAbsencesRepas().Table()), r.Date);
    e.PlaceDebut = int32_t(ConvertirDateEnPlace(r.Date));
    e.Regle = r.Regle;
    e.GenreRepas = r.Repas;
    InsererAbsRet(eleve);
    return 0;
}

// A visit belongs to the day of its departure; the return hour plays no part in the date test.
// Without a companion the name stays empty.
int AjouterPassageAbsRet(void* p) {
    const auto& eleve = *static_cast<const EleveEnCoursAbsRet*>(p);
    const PassageInfirmerie r = PassageInfirmerieCourant();
    if (!DansDatesAbsRet(eleve, r.HeureDepart, r.HeureDepart)) return 0;
    std::string accompagnateur;
    if (r.Accompagnateur) FormaterNomEleve(r.Accompagnateur, 3, accompagnateur);
    const uint32_t matiere = PassageInfirmerieMatiere();
    LigneListeAbsRet& e = NouvelleAbsRet(eleve, kLigneAbsRetInfirmerie, PassageInfirmerieNumeroCourant(), r.HeureDepart);
    e.Fin = r.HeureRetour;
    // The place comes from the day alone, the hour being dropped; the exact time stays in Debut.
    e.PlaceDebut = int32_t(ConvertirDateEnPlace(std::floor(r.HeureDepart)));
    e.Matiere = matiere;
    // as a short string of the list holds them
    ShortString<255> court;
    court.Affecter(accompagnateur);
    e.Accompagnateur = court.Texte();
    court.Affecter(r.Commentaire.Texte());
    e.Commentaire = court.Texte();
    InsererAbsRet(eleve);
    return 0;
}

int AjouterInternatAbsRet(void* p) {
    const auto& eleve = *static_cast<const EleveEnCoursAbsRet*>(p);
    const AbsenceInternat r = AbsenceInternatCourante();
    if (!DansDatesAbsRet(eleve, r.Date, r.Date)) return 0;
    LigneListeAbsRet& e = NouvelleAbsRet(eleve, kLigneAbsRetInternat, AbsenceInternatNumeroCourant(), r.Date);
    e.PlaceDebut = int32_t(ConvertirDateEnPlace(r.Date));
    e.Motif = r.Motif;
    InsererAbsRet(eleve);
    return 0;
}

// A connected teacher sees only the pupils he teaches over the range.
bool EleveDuProfesseurConnecteAbsRet(const DemandeLignesAbsRet& d) {
    // The teaching test receives only dates, so it relies on the current records: the teachers
    // table is moved to the connected teacher here, and the guard puts it back on every way out.
    // With no table or no such teacher the answer is false and the pupil is not listed.
    TTableStockage* profs = UniteProfesseurs().Table();
    if (!profs) return false;
    TPositionSauvee garde(profs);
    return StockageAllerAuRecord(profs, ProfesseurConnecte) && EleveAProfesseurEntreDates(d.DateDebut, d.DateFin);
}

// With the pupils table on a pupil, his rows.
void AjouterLignesEleveAbsRet(const ConstructionAbsRet& c) {
    // Works on the pupil the table stands on, so the caller positions it first. The filters come
    // before any record is read.
    TTableStockage* te = UniteEleves().Table();
    if (!te) return;
    EleveEnCoursAbsRet eleve;
    eleve.Construction = &c;
    eleve.Eleve = StockageNumeroRecordCourant(te);
    if (eleve.Eleve == 0) return;
    if (ModeEnseignant() && !EleveDuProfesseurConnecteAbsRet(c.Demande)) return;
    const auto& regimes = c.Demande.Regimes;
    // A pupil is kept only if the current year's regime is among those requested; an empty list of
    // regimes therefore gives no row at all.
    if (std::find(regimes.begin(), regimes.end(), EleveCourant().AnneeCourante.Regime) == regimes.end()) return;
    eleve.Rang = PositionNomAbsRet(te, eleve.Eleve);
    // Choice 0 mixes absences, meals and lateness, without infirmary visits or boarding absences,
    // which have their own choices. The order of the three walks matters: rows with equal keys are
    // displayed in the order added. An unknown choice adds nothing.
    switch (c.Demande.Genre) {
    case 0:
        EleveParcourirAbsences(AjouterAbsenceAbsRet, &eleve);
        ParcourirAbsencesRepasEleve(AjouterRepasAbsRet, &eleve);
        EleveParcourirRetards(AjouterRetardAbsRet, &eleve);
        break;
    case 1: EleveParcourirAbsences(AjouterAbsenceAbsRet, &eleve); break;
    case 2: EleveParcourirRetards(AjouterRetardAbsRet, &eleve); break;
    case 3: ParcourirAbsencesRepasEleve(AjouterRepasAbsRet, &eleve); break;
    case 4: EleveParcourirPassagesInfirmerie(AjouterPassageAbsRet, &eleve); break;
    case 5: EleveParcourirAbsencesInternat(AjouterInternatAbsRet, &eleve); break;
    default: break;
    }
}

// Gives the class walk the callback form it takes. The untyped pointer has to be the
// ConstructionAbsRet passed by ConstruireSurAbsRet, since the cast checks nothing.
bool AjouterEleveDeLaClasseAbsRet(void* c) {
    AjouterLignesEleveAbsRet(*static_cast<const ConstructionAbsRet*>(c));
    return false;
}

// Starts from an empty set, so earlier rows, numbers and uniqueness keys are gone even when a
// table is missing.
void ConstruireSurAbsRet(LignesEnMemoireAbsRet& m, const DemandeLignesAbsRet& d) {
    m = LignesEnMemoireAbsRet{};
    m.Creees = true;
    TTableStockage* tc = UniteClasses().Table();
    if (!tc || !UniteEleves().Table()) return;
    // The walk moves both tables; the guards give their callers back the records they stood on,
    // also on an early exit.
    TPositionSauvee gardeClasses(tc);
    TPositionSauvee gardeEleves(UniteEleves().Table());
    ConstructionAbsRet c{m, d};
    for (const uint32_t classe : d.Classes) {
        // A class number that no longer leads to a record is passed over and the other classes are
        // still read.
        if (!StockageAllerAuRecord(tc, classe)) continue;
        ClasseParcourirEleves(AjouterEleveDeLaClasseAbsRet, &c, false, d.DateDebut, d.DateFin);
    }
}

// The key of a row in an order of the rows: its display-independent rank there.
uint32_t RangDansOrdreAbsRet(LignesEnMemoireAbsRet& m, uint32_t numero, const std::vector<uint32_t> LignesEnMemoireAbsRet::*rangs) {
    // Brings the ranks up to date if needed, then reads the vector the member pointer designates.
    // Numero counts from 1, hence the shift; 0 or a number beyond the set has no key. During a
    // sort only the first such call recomputes, as nothing clears AJour before the end.
    const auto& r = OrdonneesAbsRet(m).*rangs;
    return numero != 0 && numero <= r.size() ? r[numero - 1] : kSansCleAbsRet;
}

// Reasons come from two tables, whose positions would overlap, so those of lateness are spread by
// 1000: an absence reason at position 7 gives 7, a lateness reason at position 2 gives 2000.
// Position 0 gives 0 in both cases. Meals and visits have no reason and go last.
uint32_t RangMotifAbsRet(const LigneListeAbsRet& l) {
    switch (l.Genre) {
    case kLigneAbsRetAbsence:
    case kLigneAbsRetInternat: return PositionNomAbsRet(UniteMotifsAbsence().Table(), l.Motif);
    case kLigneAbsRetRetard: return PositionNomAbsRet(UniteMotifsRetard().Table(), l.Motif) * 1000u;
    default: return kSansCleAbsRet;
    }
}

// Read from the pupil's record at each call, not kept in the row; 0 when the record cannot be
// read.
uint32_t RegimeDeLEleveAbsRet(uint32_t eleve) {
    const auto e = LireEnregistrement<Eleve>(eleve);
    return e ? e->AnneeCourante.Regime : 0;
}

// The key of a row of the set for a column of the list (its name), compared unsigned.
uint32_t CleTriAbsRet(LignesEnMemoireAbsRet& m, const LigneListeAbsRet& l, const std::string& colonne) {
    // The names tested here are those the cell texts also test: a column renamed in one place must
    // be renamed in the other, or it falls through to the default.
    if (colonne == "ColAbsenceEleveAouR") return RangDansOrdreAbsRet(m, l.Numero, &LignesEnMemoireAbsRet::RangGenreSource);
    // The comment column has no order of its own and follows the pupil's name.
    if (colonne == "ColAbsenceEleveNomEleve" || colonne == "ColAbsenceEleveCommentaire") return l.RangEleve;
    if (colonne == "ColAbsenceEleveClasseEleve") return l.RangClasse;
    if (colonne == "ColAbsenceEleveRegimeEleve") return PositionNomAbsRet(UniteRegimesEleve().Table(), RegimeDeLEleveAbsRet(l.Eleve));
    // Whole days only, so events of one day tie and the second key decides between them. Negative
    // values are brought to 0 because converting them to unsigned would be undefined.
    if (colonne == "ColAbsenceEleveDateAbsence") return uint32_t(std::max(0.0, std::floor(l.Debut)));
    if (colonne == "ColAbsenceEleveMotif") return RangMotifAbsRet(l);
    // The complement reverses the order, largest first: 5 gives 4294967290 and 3 gives 4294967292,
    // so 5 comes before 3. The half-day columns do the same.
    if (colonne == "ColAbsenceEleveHeures") return ~l.Heures;
    if (colonne == "ColAbsenceEleveMatiere") return PositionNomAbsRet(UniteMatieres().Table(), l.Matiere);
    // Open absences first; everything else shares the key 1.
    if (colonne == "ColAbsenceEleveOuverture") return l.Genre == kLigneAbsRetAbsence && l.PlaceFin == kFinOuverteAbsRet ? 0u : 1u;
    if (colonne == "ColAbsenceEleveDJBrute") return ~l.DJBrutes;
    if (colonne == "ColAbsenceEleveDJCalc") return ~l.DJCalculees;
    if (colonne == "ColAbsenceEleveDJBull") return ~l.DJBulletin;
    if (colonne == "ColAbsenceEleveRece") return l.Recevable;
    if (colonne == "ColAbsenceEleveHorsEtab") return l.HorsEtablissement;
    if (colonne == "ColAbsenceEleveSante") return l.Sante;
    if (colonne == "ColAbsenceEleveRegle") return l.Regle ? 0u : 1u;
    // Durations count in two-thousandths of a day, truncated: 45 minutes is 62.5, hence 62. A
    // visit without a return gives 0 and comes first, and a return earlier than the departure is
    // brought to 0 as well.
    if (colonne == "ColAbsenceEleveDuree")
        return l.Fin == 0 ? 0u : uint32_t(std::max(0.0, std::trunc(l.Fin * 2000 - l.Debut * 2000)));
    if (colonne == "ColAbsenceEleveAccompagnateur") return RangDansOrdreAbsRet(m, l.Numero, &LignesEnMemoireAbsRet::RangAccompagnateur);
    // An unknown or empty column name gives every row the same key, so it leaves the order to the
    // other column or to the order added.
    return kSansCleAbsRet;
}

// Both keys of every row from the rows as they stand, then the display order again.
void TrierAbsRet(LignesEnMemoireAbsRet& m, const std::string& colonne1, const std::string& colonne2) {
    std::vector<std::pair<uint32_t, uint32_t>> cles;
    // All the keys are computed before any is written, so the rows stay untouched while the key
    // computation may be ordering them for its ranks.
    for (const LigneListeAbsRet& l : m.Lignes) cles.emplace_back(CleTriAbsRet(m, l, colonne1), CleTriAbsRet(m, l, colonne2));
    for (size_t i = 0; i < cles.size(); ++i) std::tie(m.Lignes[i].Cle1, m.Lignes[i].Cle2) = cles[i];
    // Has to come after the keys are written: computing them may have set AJour with an order
    // based on the former keys, which would otherwise be kept.
    m.AJour = false;
}

std::string TraduitAbsRet(const char* cle) { return cle ? TraduireCle(cle) : std::string(); }

std::string TexteOuiNonAbsRet(bool oui) { return TraduireCle(oui ? "TvlConstOui" : "TvlConstNon"); }

// The three columns of each heading group, in their catalogue order.
constexpr std::array<std::array<const char*, 3>, 2> kGroupesAbsRet{{
    {"ColAbsenceEleveDJBrute", "ColAbsenceEleveDJCalc", "ColAbsenceEleveDJBull"},
    {"ColAbsenceEleveRece", "ColAbsenceEleveHorsEtab", "ColAbsenceEleveSante"},
}};

// Codes of the arrangements: the six orders of three members (0, 1, 2 their catalogue ranks) in
// lexicographic order, then the six ordered pairs.
constexpr std::array<std::array<int, 3>, 6> kOrdresTroisAbsRet{{{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
// The code of an arrangement is derived from its index in these tables, so reordering the entries
// would change the codes returned.
constexpr std::array<std::array<int, 2>, 6> kOrdresDeuxAbsRet{{{0, 1}, {1, 0}, {0, 2}, {2, 0}, {1, 2}, {2, 1}}};

} // namespace lignesabsret
} // namespace

using namespace lignesabsret;

// Handed out by reference for the caller to fill. While it is empty, the screen's request matches
// no pupil.
std::vector<uint32_t>& RegimesChoisisAbsRet() {
    static std::vector<uint32_t> regimes;
    return regimes;
}

// Frees first, so calling it on an existing set leaves an empty one ready to receive pupils one by
// one.
void LignesAbsRetCreerTable() {
    LignesAbsRetLiberer();
    LignesAbsRet().Creees = true;
}

// Also clears Creees: afterwards the count is 0, position searches return 0 and pupils can no
// longer be added until a creation or a build.
void LignesAbsRetLiberer() { LignesAbsRet() = LignesEnMemoireAbsRet{}; }

// Copies the screen's present choices, so later changes to them do not affect a request already
// taken. The class set is read from 1 to Nombre included.
DemandeLignesAbsRet DemandeLignesAbsRetEcran() {
    DemandeLignesAbsRet d;
    const LongSet& choisies = SelectionRessources[kVueRessourceClasses].Ensemble();
    for (uint32_t i = 1; i <= choisies.Nombre; ++i) d.Classes.push_back(choisies[i]);
    d.Regimes = RegimesChoisisAbsRet();
    d.DateDebut = VieScolaire.DateDebut;
    d.DateFin = VieScolaire.DateFin;
    d.Genre = VieScolaire.GenreEvenement;
    return d;
}

void LignesAbsRetConstruire() { ConstruireSurAbsRet(LignesAbsRet(), DemandeLignesAbsRetEcran()); }

// Leaves the screen's rows and its remembered sort columns alone. The rows are returned as copies
// in display order, but their Numero is still the rank of addition in the temporary set, not the
// place in the returned vector.
std::vector<LigneListeAbsRet> LignesAbsRetTrieesPour(const DemandeLignesAbsRet& demande, const std::string& colonne1,
                                                     const std::string& colonne2) {
    LignesEnMemoireAbsRet m;
    ConstruireSurAbsRet(m, demande);
    TrierAbsRet(m, colonne1, colonne2);
    std::vector<LigneListeAbsRet> lignes;
    for (const uint32_t i : OrdonneesAbsRet(m).Affichage) lignes.push_back(m.Lignes[i]);
    return lignes;
}

// Adds the rows of the pupil the pupils table stands on, under the screen's current request. A
// record already listed with the same start and kind keeps its existing row. New rows have no sort
// key until the next sort.
void LignesAbsRetAjouterLignesEleve() {
    if (!LignesAbsRet().Creees) return;
    const DemandeLignesAbsRet d = DemandeLignesAbsRetEcran();
    AjouterLignesEleveAbsRet(ConstructionAbsRet{LignesAbsRet(), d});
}

uint32_t LignesAbsRetNombre() { return uint32_t(LignesAbsRet().Lignes.size()); }

uint32_t LignesAbsRetCompterGenre(uint8_t genre) {
    const auto& l = LignesAbsRet().Lignes;
    return uint32_t(std::count_if(l.begin(), l.end(), [&](const LigneListeAbsRet& x) { return x.Genre == genre; }));
}

// Positions count from 1 in display order. The row is returned by value, so it survives a rebuild
// of the list.
std::optional<LigneListeAbsRet> LigneAbsRetALaPosition(uint32_t position) {
    const LignesEnMemoireAbsRet& m = OrdonneesAbsRet();
    if (position == 0 || position > m.Affichage.size()) return std::nullopt;
    return m.Lignes[m.Affichage[position - 1]];
}

// Returns the display position, or 0 when the record is not listed.
uint32_t PositionLigneAbsRet(uint8_t genre, uint32_t source) {
    const auto& l = LignesAbsRet().Lignes;
    // the first added of the record's rows, as the kind-and-record order meets it first
    const auto it = std::find_if(l.begin(), l.end(), [&](const LigneListeAbsRet& x) { return x.Genre == genre && x.Source == source; });
    return it == l.end() ? 0 : PositionAffichageAbsRet(uint32_t(it - l.begin()));
}

// Scans in display order, so the result is the pupil's topmost row and changes with the sort; 0 if
// the pupil has none.
uint32_t PremierePositionEleveAbsRet(uint32_t eleve) {
    if (eleve == 0) return 0;
    const LignesEnMemoireAbsRet& m = OrdonneesAbsRet();
    for (uint32_t p = 0; p < m.Affichage.size(); ++p)
        if (m.Lignes[m.Affichage[p]].Eleve == eleve) return p + 1;
    return 0;
}

// The row must come from the screen's set: for the kind and companion columns its Numero is looked
// up there, and a row from another set would get some other row's rank.
uint32_t LignesAbsRetCleTri(const LigneListeAbsRet& l, const std::string& colonne) { return CleTriAbsRet(LignesAbsRet(), l, colonne); }

// With garder the sort is applied without replacing the columns remembered for the current display
// choice.
void LignesAbsRetTrier(const std::string& colonne1, const std::string& colonne2, bool garder) {
    TrierAbsRet(LignesAbsRet(), colonne1, colonne2);
    if (garder) return;
    const size_t choix = VieScolaire.GenreEvenement;
    // Names are cut to 30 characters. The longest one sorted on here,
    // ColAbsenceEleveAccompagnateur, has 29; a longer name would be remembered truncated and no
    // longer match any column.
    if (choix < ColonnesTriMemorisees().size()) ColonnesTriMemorisees()[choix] = {colonne1.substr(0, 30), colonne2.substr(0, 30)};
}

// Both names are empty for a choice out of range or one for which no sort has been remembered yet.
std::pair<std::string, std::string> ColonnesTriAbsRet(int choix) {
    if (choix < 0 || size_t(choix) >= ColonnesTriMemorisees().size()) return {};
    return ColonnesTriMemorisees()[size_t(choix)];
}

// ---------------------------------------------------------------- cell texts

std::string LignesAbsRetTexteDateDebut(const LigneListeAbsRet& l) { return FormaterDateHeure("dd/mm", l.Debut); }

std::string LignesAbsRetTexteHeureDebut(const LigneListeAbsRet& l) { return AbsenceTexteHeureDebutDePlace(uint32_t(l.PlaceDebut)); }

// Empty for an open absence and for the other kinds. Testing for the open mark first keeps -1 from
// being cast to a place.
std::string LignesAbsRetTexteDateFin(const LigneListeAbsRet& l) {
    if (l.Genre != kLigneAbsRetAbsence || l.PlaceFin == kFinOuverteAbsRet) return {};
    return AbsenceTexteDateDePlace(uint32_t(l.PlaceFin));
}

std::string LignesAbsRetTexteHeureFin(const LigneListeAbsRet& l) {
    if (l.Genre != kLigneAbsRetAbsence || l.PlaceFin == kFinOuverteAbsRet) return {};
    return AbsenceTexteHeureFinDePlace(uint32_t(l.PlaceFin));
}

// The text depends on the kind. The size class matters only to absences, which get a leading word
// above 3. The mask makes this method ignore the top bit of Genre, which the other cell texts
// compare whole.
std::string LignesAbsRetTexteDate(const LigneListeAbsRet& l, int classeTaille) {
    switch (l.Genre & 0x7F) {
    case kLigneAbsRetAbsence: {
        // An open absence has no end day: it always reads as running from its start.
        const bool ouverte = l.PlaceFin == kFinOuverteAbsRet;
        const bool prefixe = classeTaille > 3;
        std::string t = AbsenceTextePeriodeDePlaces(uint32_t(l.PlaceDebut), ouverte ? kPlaceOuverte : uint32_t(l.PlaceFin),
                                                    prefixe ? TraduireCle("EcnAffGrilleAbsRetEleveLeMaj") + " " : std::string(),
                                                    prefixe ? TraduireCle("EcnAffGrilleAbsRetEleveDuMaj") + " " : std::string());
        if (ouverte) t += " " + TraduireCle("EcnAffGrilleAbsRetEleveOuverteParentheses");
        return t;
    }
    case kLigneAbsRetRetard: return TexteDateRetardDePlace(uint32_t(l.PlaceDebut));
    case kLigneAbsRetRepas: {
        std::string t = TexteJourEtDateAbsRet(l.Debut);
        // The two bits are tested separately, so a value of 3 names both noon and evening.
        if (l.GenreRepas & 1) t += " " + TraduireCle("TvlAbsenceRepasMidi");
        if (l.GenreRepas & 2) t += " " + TraduireCle("TvlAbsenceRepasSoir") + " ";
        return t;
    }
    case kLigneAbsRetInfirmerie: return TexteJourEtDateAbsRet(l.Debut) + PassageInfirmerieTexteHoraires(l.Debut, l.Fin);
    case kLigneAbsRetInternat: return TraduireCle("EcnAffGrilleAbsRetEleveLe") + " " + TexteJourEtDateAbsRet(l.Debut);
    default: return {};
    }
}

std::string LignesAbsRetTexteHeures(const LigneListeAbsRet& l) { return TexteHeuresCoursAbsRet(int32_t(l.Heures)); }
std::string LignesAbsRetTexteDJBrutes(const LigneListeAbsRet& l) { return TexteNombreAbsRet(int32_t(l.DJBrutes)); }
std::string LignesAbsRetTexteDJCalculees(const LigneListeAbsRet& l) { return TexteCentiemesOuTiretAbsRet(int32_t(l.DJCalculees)); }
std::string LignesAbsRetTexteDJBulletin(const LigneListeAbsRet& l) { return TexteCentiemesOuTiretAbsRet(int32_t(l.DJBulletin)); }

// Returns the text of one cell by column name; an unknown column, or one that does not apply to
// the row's kind, gives an empty text. The translated and looked-up texts are fetched at each
// call.
std::string LignesAbsRetTexteCellule(const LigneListeAbsRet& l, const std::string& colonne, int classeTaille) {
    const bool absence = l.Genre == kLigneAbsRetAbsence;
    std::string t;
    if (colonne == "ColAbsenceEleveAouR") {
        switch (l.Genre) {
        case kLigneAbsRetAbsence: return TraduireCle("EcnAffListeAbsRetEleveA");
        case kLigneAbsRetRetard: return TraduireCle("EcnAffListeAbsRetEleveR");
        case kLigneAbsRetRepas: return TraduireCle("EcnAffListeAbsRetEleveAR");
        case kLigneAbsRetInternat: return TraduireCle("EcnAffListeAbsRetEleveAI");
        default: return {};
        }
    }
    if (colonne == "ColAbsenceEleveNomEleve") {
        if (l.Eleve) LireNomPrenomEleve(l.Eleve, t);
        return t;
    }
    if (colonne == "ColAbsenceEleveClasseEleve") {
        // The row keeps a position in the class name index, not a record number: if that index
        // changes, the position may designate another class until the rows are rebuilt.
        if (l.RangClasse) LireNomClasseALaPosition(l.RangClasse, t);
        return t;
    }
    if (colonne == "ColAbsenceEleveRegimeEleve") {
        const auto r = LireEnregistrement<RegimeEleve>(RegimeDeLEleveAbsRet(l.Eleve));
        return r ? r->Libelle.Texte() : std::string();
    }
    if (colonne == "ColAbsenceEleveDateAbsence") return LignesAbsRetTexteDate(l, classeTaille);
    if (colonne == "ColAbsenceEleveMotif") {
        // Absences and boarding absences share one table of reasons and lateness has another, so
        // the same Motif number means different things depending on Genre.
        if (absence || l.Genre == kLigneAbsRetInternat) {
            if (const auto m = LireEnregistrement<MotifAbsence>(l.Motif)) t = m->Libelle.Texte();
        } else if (l.Genre == kLigneAbsRetRetard) {
            if (const auto m = LireEnregistrement<MotifRetard>(l.Motif)) t = m->Libelle.Texte();
        }
        return t;
    }
    if (colonne == "ColAbsenceEleveHeures") {
        if (absence) return LignesAbsRetTexteHeures(l);
        return l.Genre == kLigneAbsRetRetard ? RetardTexteDuree(int32_t(l.Heures)) : std::string();
    }
    if (colonne == "ColAbsenceEleveMatiere")
        return (l.Genre == kLigneAbsRetRetard || l.Genre == kLigneAbsRetInfirmerie) && l.Matiere ? LireLibelleMatiere(l.Matiere) : std::string();
    if (colonne == "ColAbsenceEleveOuverture") return absence && l.PlaceFin == kFinOuverteAbsRet ? TraduireCle("EcnAffGrilleAbsRetEleveO") : std::string();
    // Empties the six half-day and status columns for rows that are not absences. The lines after
    // it rely on this and do not test the kind again, so it has to stay before them.
    if (!absence && (colonne == "ColAbsenceEleveDJBrute" || colonne == "ColAbsenceEleveDJCalc" || colonne == "ColAbsenceEleveDJBull" ||
                     colonne == "ColAbsenceEleveRece" || colonne == "ColAbsenceEleveHorsEtab" || colonne == "ColAbsenceEleveSante"))
        return {};
    if (colonne == "ColAbsenceEleveDJBrute") return LignesAbsRetTexteDJBrutes(l);
    if (colonne == "ColAbsenceEleveDJCalc") return LignesAbsRetTexteDJCalculees(l);
    if (colonne == "ColAbsenceEleveDJBull") return LignesAbsRetTexteDJBulletin(l);
    if (colonne == "ColAbsenceEleveRece") return TexteOuiNonAbsRet(l.Recevable);
    if (colonne == "ColAbsenceEleveHorsEtab") return TexteOuiNonAbsRet(l.HorsEtablissement);
    if (colonne == "ColAbsenceEleveSante") return TexteOuiNonAbsRet(l.Sante);
    if (colonne == "ColAbsenceEleveDuree")
        return l.Genre == kLigneAbsRetInfirmerie ? PassageInfirmerieTexteDureeEntre(l.Debut, l.Fin) : std::string();
    // Neither this text nor the comment needs a test of the kind: only infirmary rows fill them,
    // the others keep them empty.
    if (colonne == "ColAbsenceEleveAccompagnateur") return l.Accompagnateur;
    if (colonne == "ColAbsenceEleveCommentaire") return l.Commentaire;
    return {};
}

// ---------------------------------------------------------------- titles

std::string LignesAbsRetTitreColonne(const std::string& colonne) {
    // The hours title is composed from two words, so it is settled before the catalogue is
    // consulted. A column the catalogue does not know gets an empty title.
    if (colonne == "ColAbsenceEleveHeures") return TraduireCle("TvlConstHeures") + " " + TraduireCle("TvlConstCours");
    const ColonneDefinie* c = ColonneParNom(colonne);
    return c ? TraduitAbsRet(c->Long) : std::string();
}

std::string LignesAbsRetTitreGroupeDemiJournees(int colonnes) {
    return TraduireCle(colonnes >= 3 ? "EcnAffGrilleAbsenceEleveNDemiJournee" : "EcnAffGrilleAbsenceEleveNbDJ");
}

std::string LignesAbsRetTitreGroupeStatuts() { return TraduireCle("EcnAffGrilleAbsenceEleveStatuts"); }

// Finds where the displayed columns let a merged title be drawn. Premier is an index from 0 in the
// columns given, which must be in display order. An unknown group, or members that are never side
// by side, gives the default result.
GroupeTitreAbsRet LignesAbsRetGroupeTitre(int groupe, const std::vector<std::string>& colonnesAffichees) {
    GroupeTitreAbsRet g;
    if (groupe < 0 || size_t(groupe) >= kGroupesAbsRet.size()) return g;
    const auto& membres = kGroupesAbsRet[size_t(groupe)];
    // Gives the catalogue rank, 0 to 2, of a displayed column within the group, or -1 for a column
    // outside it.
    const auto membre = [&](size_t i) {
        for (size_t m = 0; m < membres.size(); ++m)
            if (colonnesAffichees[i] == membres[m]) return int(m);
        return -1;
    };
    // The longest run of members side by side; two runs of two or more would need four members.
    for (size_t i = 0; i < colonnesAffichees.size();) {
        if (membre(i) < 0) {
            ++i;
            continue;
        }
        std::vector<int> suite;
        const size_t premier = i;
        for (; i < colonnesAffichees.size() && membre(i) >= 0; ++i) suite.push_back(membre(i));
        // A lone member gets no merged title, and a run no longer than the one already kept does
        // not replace it.
        if (suite.size() < 2 || int(suite.size()) <= g.Nombre) continue;
        g.Premier = int(premier);
        g.Nombre = int(suite.size());
        g.Code = 0;
        if (suite.size() == 3) {
            // Codes 1 to 6: the run 2, 0, 1 is found at index 4 and gives code 5.
            for (size_t k = 0; k < kOrdresTroisAbsRet.size(); ++k)
                if (std::equal(suite.begin(), suite.end(), kOrdresTroisAbsRet[k].begin())) g.Code = int(k) + 1;
        } else {
            // Codes 7 to 12. With the name, calculated and raw half-day columns displayed in that
            // order, the run is 1, 0: Premier is 1, Nombre 2, and index 1 gives code 8.
            for (size_t k = 0; k < kOrdresDeuxAbsRet.size(); ++k)
                if (std::equal(suite.begin(), suite.end(), kOrdresDeuxAbsRet[k].begin())) g.Code = int(k) + 7;
        }
    }
    return g;
}

// The day and the hour both come from the place: the date obtained from it serves the first two
// parts, the place itself the start hour after the dash.
std::string TexteDateRetardDePlace(uint32_t place) {
    const double date = ConvertirPlaceEnDate(place);
    return FormaterDateHeure("ddd", date) + " " + FormaterDateHeure("dd/mm", date) + "-" + AbsenceTexteHeureDebutDePlace(place);
}

// Describes the absence the table currently stands on, not a row of the list, so the caller
// positions the table first. The large screen only adds a leading word; the end date is asked for
// only when the absence is closed.
std::string TexteDatesAbsenceCouranteCourte(bool grandEcran) {
    std::string texte = grandEcran ? TraduireCle("EcnAffGrilleAbsRetEleveDu") + " " : std::string();
    texte += AbsenceTexteDateDebut();
    if (AbsenceEstOuverte()) texte += " " + TraduireCle("EcnAffGrilleAbsRetEleveOuverte");
    else texte += " " + TraduireCle("EcnAffGrilleAbsRetEleveAu") + " " + AbsenceTexteDateFin();
    return texte;
}

} // namespace tvl
