/*
 * Turns what the school-life tables hold into one in-memory row per pupil, kept in a single static
 * store together with a current position. LignesAppelRemplir empties the store, chooses a class or
 * a group from the roll-call state and walks its pupils; the walk's callback ends in
 * LigneAppelAjouterEleve, which reads the pupils table's current pupil, so that table has to stand
 * on him first. ConstruireLigne then makes one pass per kind of mark, cuts what it finds to the
 * roll-call day and stores it as slots. Rows stay sorted by the pupil's index position and are
 * reached afterwards by a position from 1. The teacher's classes and groups sit in the same store
 * but are filled and emptied on their own.
 */
#include "schoollife/rollcall/LignesAppel.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/windows/Collation.h"
#include "recordstore/Stockage.h"
#include "schoollife/rollcall/EtatAppel.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/viescolaire/ExclusionsCours.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

namespace {
// The names this source keeps to itself.
namespace lignesappel {

// The pupils' name index: a row keeps its pupil's position there.
constexpr uint32_t kIndexNomElevesAppel = 2;
// Applied with substr, so these count bytes; the names are compared as Windows-1252, where one
// byte is one character.
constexpr size_t kLongueurNomEleve = 25, kLongueurNomClasse = 30, kLongueurNomGroupe = 16;

// Courante is a position from 1 in Lignes, 0 for none. Inserting a row does not shift it, so a
// position taken before a fill means nothing after it.
struct TablesAppel {
    std::vector<LigneAppel> Lignes; // by PositionEleve
    int32_t Courante = 0;
    std::vector<ClasseOuGroupeAppel> Classes, Groupes; // by name
};
// The one store, built on the first call. References and pointers into its vectors stop being
// valid once rows are inserted or cleared.
TablesAppel& Tables() {
    static TablesAppel t;
    return t;
}

int ComparerNoms(std::string_view a, std::string_view b) { return win::CompareIgnoreCase1252(a, b); }

// The roll-call day as places: its first, its last, and the places per day.
struct JourAppel {
    // The defaults describe an empty day: with Derniere below Premiere, Contient refuses every
    // place and loops over the day do not run. P starts at 1 so that Creneau cannot divide by
    // zero.
    int64_t Premiere = 0, Derniere = -1;
    int32_t P = 1;
    bool Contient(int64_t place) const { return place >= Premiere && place <= Derniere; }
    // Relies on a day's first place being a multiple of P. With P = 20, place 45 gives 45 % 20 + 1
    // = slot 6.
    int32_t Creneau(int64_t place) const { return int32_t(place % P) + 1; }
};
// P is set before the early return, so that even an empty day sizes its lists by the real number
// of places. With P = 20 and a first place of 40, the day is 40 to 59.
JourAppel LeJour() {
    JourAppel j;
    j.P = PlacesParJourGrille();
    uint32_t d0 = 0;
    if (!EssayerConvertirDateEnPlace(EtatAppel().Jour, d0)) return j; // before the origin: an empty day
    j.Premiere = d0;
    j.Derniere = int64_t(d0) + j.P - 1;
    return j;
}

// A slot with its parallel entry, the first entry of a slot kept.
void AjouterAvec(std::vector<int32_t>& creneaux, int32_t s, std::vector<uint32_t>& numeros, uint32_t numero,
                 std::vector<int32_t>& formes, int32_t forme) {
    // Leaving before anything is inserted keeps the three lists at the same length.
    if (CreneauDans(creneaux, s)) return;
    AjouterCreneau(creneaux, s);
    // The rank is read after the slot went in, so the number and the piece land at the slot's own
    // index. Adding slot 3 to {2, 5} gives rank 1, and both entries are inserted at index 1.
    const auto rang = size_t(RangCreneau(creneaux, s));
    numeros.insert(numeros.begin() + std::ptrdiff_t(rang), numero);
    formes.insert(formes.begin() + std::ptrdiff_t(rang), forme);
}

// A mark over n + 1 consecutive slots from s, cut at the day's last slot.
void AjouterEtendue(std::vector<int32_t>& creneaux, std::vector<uint32_t>& numeros, std::vector<int32_t>& formes,
                    uint32_t numero, int32_t s, int64_t n, int32_t P) {
    // With s = 3, n = 2 and P = 10, slots 3, 4 and 5 get start, middle and end. With s = 9 and n =
    // 3 the loop stops at slot 10, which stays a middle piece: the mark has no end on this day. A
    // slot already marked keeps its earlier number and piece.
    AjouterAvec(creneaux, s, numeros, numero, formes, n <= 0 ? kPieceSeule : kPieceDebut);
    for (int64_t i = 1; i <= n && s + i <= P; ++i)
        AjouterAvec(creneaux, int32_t(s + i), numeros, numero, formes, i == n ? kPieceFin : kPieceMilieu);
}

// Handed to the table walks as their void* data. L refers to the row being built in
// ConstruireLigne, so a Construction must not outlive that call.
struct Construction {
    LigneAppel& L;
    JourAppel J;
};

void DerniereAbsence(Construction& c) {
    TPositionSauvee position(UniteAbsences().Table());
    const uint32_t n = EleveDerniereAbsence();
    if (n == 0 || !StockageAllerAuRecord(UniteAbsences().Table(), n)) return;
    // An open absence with no worked place before now ends nowhere: it reaches no day.
    const bool ouverte = AbsenceCourante().PlaceFin == kPlaceOuverte;
    // The computed end is used instead of the stored PlaceFin, which for an open absence holds
    // only the kPlaceOuverte marker. When the test below fails, the row keeps its defaults, 0 and
    // false.
    const uint32_t fin = AbsenceDonnerPlaceFin();
    if ((ouverte && fin < AbsenceCourante().PlaceDebut) || int64_t(fin) < c.J.Premiere) return;
    c.L.DerniereAbsence = n;
    c.L.DerniereAbsenceOuverte = ouverte;
}

void Absences(Construction& c) {
    // One entry more than there are slots, so that a slot number indexes the list directly; entry
    // 0 stays unused.
    c.L.AbsenceParCreneau.assign(size_t(c.J.P) + 1, 0);
    EleveParcourirAbsences(
        [](void* d) {
            Construction& c = *static_cast<Construction*>(d);
            const Absence& a = AbsenceCourante();
            const int64_t debut = a.PlaceDebut;
            int64_t fin = a.PlaceFin;
            if (a.PlaceFin == kPlaceOuverte) {
                fin = AbsenceDonnerPlaceFin();
                if (fin < debut) return false; // nothing worked yet since it began
            }
            // Cuts the absence to the day. With P = 20 and a day of 40 to 59, an absence over 35
            // to 47 leaves 40 to 47, which are slots 1 to 8. One that misses the day gives de > a_
            // and marks nothing.
            const int64_t de = std::max(debut, c.J.Premiere), a_ = std::min(fin, c.J.Derniere);
            const uint32_t numero = StockageNumeroRecordCourant(UniteAbsences().Table());
            for (int64_t i = de; i <= a_; ++i) {
                const int32_t s = c.J.Creneau(i);
                // Where two absences cover the same slot, the one walked last leaves its number
                // here, while the slot enters the set once.
                c.L.AbsenceParCreneau[size_t(s)] = numero;
                AjouterCreneau(c.L.CreneauxAbsence, s);
            }
            return false;
        },
        &c);
    // The state before any mouse mark. The list's drag goes back to this copy at each move, so it
    // has to be taken after the walk has finished.
    c.L.CreneauxAbsenceInitiaux = c.L.CreneauxAbsence;
}

void Retards(Construction& c) {
    EleveParcourirRetards(
        [](void* d) {
            Construction& c = *static_cast<Construction*>(d);
            const Retard& r = RetardCourant();
            if (!c.J.Contient(r.Place)) return false;
            const int32_t s = c.J.Creneau(r.Place);
            // One lateness per slot: the first one walked keeps it, and its duration with it.
            if (CreneauDans(c.L.CreneauxRetard, s)) return false;
            AjouterCreneau(c.L.CreneauxRetard, s);
            // The slot is already in the set, so its rank is valid and DureesRetard stays parallel
            // to CreneauxRetard.
            c.L.DureesRetard.insert(c.L.DureesRetard.begin() + RangCreneau(c.L.CreneauxRetard, s), r.Duree);
            return false;
        },
        &c);
}

void Exclusions(Construction& c) {
    EleveParcourirExclusions(
        [](void* d) {
            Construction& c = *static_cast<Construction*>(d);
            const Punition& p = PunitionCourante();
            // The starting place alone decides whether the exclusion belongs to the day; a
            // negative place marks no slot.
            if (p.PlaceExclusion < 0 || !c.J.Contient(p.PlaceExclusion)) return false;
            // AjouterEtendue takes the slots that follow the first, hence the minus one: a Duree
            // of 3 gives n = 2. A Duree of 0 gives -1, drawn as a single piece.
            AjouterEtendue(c.L.CreneauxExclusion, c.L.PunitionsExclusion, c.L.FormesExclusion,
                           StockageNumeroRecordCourant(UnitePunitions().Table()), c.J.Creneau(p.PlaceExclusion),
                           int64_t(p.Duree) - 1, c.J.P);
            return false;
        },
        &c);
}

void Passages(Construction& c) {
    if (c.J.Derniere < c.J.Premiere) return;
    struct Donnees {
        Construction& C;
        std::vector<double> Debuts; // of each slot of the day and of the place after the last
    } donnees{c, {}};
    EleveParcourirPassagesInfirmerie(
        [](void* d) {
            auto& [c, debuts] = *static_cast<Donnees*>(d);
            // Filled at the first visit and reused for the next ones, so a pupil without visits
            // costs no conversion. It holds P + 1 times: slot s runs from debuts[s - 1] to
            // debuts[s].
            if (debuts.empty())
                for (int64_t p = c.J.Premiere; p <= c.J.Derniere + 1; ++p) debuts.push_back(ConvertirPlaceEnDateHeure(uint32_t(p), false));
            const PassageInfirmerie& v = PassageInfirmerieCourant();
            // The slots the tables' own rule gives the visit, so that the row shows what a press
            // on it finds, also when it leaves before the first slot or comes back after the last.
            int32_t premier = 0, dernier = 0;
            for (int32_t s = 1; s <= c.J.P; ++s) {
                if (!PassageCouvrePlace(v.HeureDepart, v.HeureRetour, debuts[size_t(s - 1)], debuts[size_t(s)])) continue;
                if (premier == 0) premier = s;
                dernier = s;
            }
            // The slots between the first and the last covered one are marked as one stretch:
            // first 4 and last 6 give n = 2, so slots 4, 5 and 6.
            if (premier != 0)
                AjouterEtendue(c.L.CreneauxInfirmerie, c.L.PassagesInfirmerie, c.L.FormesInfirmerie, PassageInfirmerieNumeroCourant(),
                               premier, dernier - premier, c.J.P);
            return 0;
        },
        &donnees);
}

void Dispenses(Construction& c) {
    // On an empty day Derniere is -1, which would not survive the cast to an unsigned place below.
    if (c.J.Derniere < c.J.Premiere) return;
    const double jour = EtatAppel().Jour;
    const double finJour = ConvertirPlaceEnDateHeure(uint32_t(c.J.Derniere), true);
    ParcourirCoursEleveEntreDatesHeures(
        c.L.Eleve,
        [&c, jour] {
            const Cours& k = CoursCourant();
            if (!EleveEstDispenseMatiereLe(k.Matiere, jour)) return false;
            // The remainder by P drops the day and keeps the place within it; the lesson then
            // fills its slots up to the day's last. A Duree of 0 still counts as one slot.
            const int32_t s = int32_t(k.Place % uint32_t(c.J.P)) + 1;
            for (uint32_t i = 0; i < std::max<uint32_t>(k.Duree, 1) && s + int32_t(i) <= c.J.P; ++i)
                AjouterCreneau(c.L.CreneauxDispense, s + int32_t(i));
            return false;
        },
        false, jour, finJour);
}

void Sanctions(Construction& c) {
    TPositionSauvee natures(UniteNaturesSanction().Table());
    EleveParcourirSanctions(
        [](void* d) {
            Construction& c = *static_cast<Construction*>(d);
            const Sanction& s = SanctionCourante();
            if (NatureSanctionDonnerGenre(s.Nature) != kSanctionExclusionTemporaire) return false;
            // A negative date is read as place 0 instead of being converted.
            const int64_t debut = s.Debut < 0 ? 0 : ConvertirDateEnPlace(s.Debut);
            const int64_t fin = s.Fin < 0 ? 0 : ConvertirDateEnPlace(s.Fin);
            const int64_t coupure = PremierePlaceApresMidiGrille();
            // Takes whole days: the end date converts to a first place, and P - 1 more reaches its
            // last. With P = 20, dates at places 40 and 60 give 40 to 79.
            int64_t f = debut, l = std::max<int64_t>(fin + c.J.P - 1, 0);
            // A half day moves one of the two bounds. With P = 20, a cut at 10 and a date at place
            // 40, an afternoon covers 50 to 59 and a morning 40 to 49. The comparison is exact
            // because 0.5 has an exact float value.
            if (SanctionDureeEnJours() == 0.5f) {
                if (s.DemiJourneeDebut != 0) f = debut + coupure;
                else l = fin + coupure - 1;
            }
            f = std::max(f, c.J.Premiere);
            l = std::min(l, c.J.Derniere);
            for (int64_t p = f; p <= l; ++p) AjouterCreneau(c.L.CreneauxExclusionEtablissement, c.J.Creneau(p));
            return false;
        },
        &c);
}

// The row of the pupils table's current pupil.
LigneAppel ConstruireLigne() {
    LigneAppel l;
    TTableStockage* eleves = UniteEleves().Table();
    if (!eleves) return l;
    l.Eleve = StockageNumeroRecordCourant(eleves);
    // A row returned this early has PositionEleve 0, which LigneAppelAjouterEleve takes as nothing
    // to add.
    if (l.Eleve == 0) return l;
    l.PositionEleve = StockagePositionDuRecord(eleves, l.Eleve, kIndexNomElevesAppel);
    l.NomEleve = EleveCourant().Nom.Texte().substr(0, kLongueurNomEleve);
    Construction c{l, LeJour()};
    DerniereAbsence(c);
    const EtatSaisieAppel& e = EtatAppel();
    // Asked only when a lesson is chosen; otherwise the flag keeps its default, false.
    if (e.Cours != 0) l.AbsentCoursPrecedent = EleveAbsentSeancePrecedente(l.Eleve, e.Professeur, e.Cours, e.Semaine);
    Absences(c);
    Retards(c);
    Exclusions(c);
    Passages(c);
    Dispenses(c);
    Sanctions(c);
    return l;
}

bool AvantPosition(const LigneAppel& l, uint32_t position) { return l.PositionEleve < position; }

bool AjouterEleveAppartenance(void*) {
    LigneAppelAjouterEleve();
    return false;
}

void ElevesDeClasse(uint32_t classe, double jour) {
    TTableStockage* t = UniteClasses().Table();
    if (!t || classe == 0) return;
    // The walk below is given no class number: it works on the record the classes table stands on,
    // so that record is reached first. Both date bounds are the roll-call day.
    TPositionSauvee position(t);
    if (StockageAllerAuRecord(t, classe)) ClasseParcourirEleves(AjouterEleveAppartenance, nullptr, false, jour, jour);
}

void ElevesDeGroupe(uint32_t groupe, double jour) {
    TTableStockage* t = UniteGroupes().Table();
    if (!t || groupe == 0) return;
    TPositionSauvee position(t);
    if (StockageAllerAuRecord(t, groupe)) GroupeParcourirEleves(AjouterEleveAppartenance, nullptr, false, jour, jour);
}

// Into the list kept in name order, once per name (the names compare without case).
void InsererUnique(std::vector<ClasseOuGroupeAppel>& liste, std::string nom, uint32_t numero) {
    // Searches with the same comparison that orders the list, so an equal name is found exactly at
    // the insertion point. "3a" after "3A" is dropped and the first number is kept.
    auto it = std::lower_bound(liste.begin(), liste.end(), nom,
                               [](const ClasseOuGroupeAppel& a, const std::string& n) { return ComparerNoms(a.Nom, n) < 0; });
    if (it != liste.end() && ComparerNoms(it->Nom, nom) == 0) return;
    liste.insert(it, ClasseOuGroupeAppel{std::move(nom), numero});
}

} // namespace lignesappel
} // namespace


// Needs a sorted set, as do the three helpers below. AjouterCreneau and RetirerCreneau touch the
// slots alone; a parallel list is the caller's to keep in step.
bool CreneauDans(const std::vector<int32_t>& c, int32_t s) { return std::binary_search(c.begin(), c.end(), s); }
int32_t RangCreneau(const std::vector<int32_t>& c, int32_t s) {
    auto it = std::lower_bound(c.begin(), c.end(), s);
    return it != c.end() && *it == s ? int32_t(it - c.begin()) : -1;
}
void AjouterCreneau(std::vector<int32_t>& c, int32_t s) {
    auto it = std::lower_bound(c.begin(), c.end(), s);
    if (it == c.end() || *it != s) c.insert(it, s);
}
void RetirerCreneau(std::vector<int32_t>& c, int32_t s) {
    auto it = std::lower_bound(c.begin(), c.end(), s);
    if (it != c.end() && *it == s) c.erase(it);
}

void LignesAppelCreerTable() {
    lignesappel::Tables().Lignes.clear();
    lignesappel::Tables().Courante = 0;
}
void LignesAppelLibererTable() {
    lignesappel::Tables().Lignes = {};
    lignesappel::Tables().Courante = 0;
}

void LignesAppelRemplir() {
    LignesAppelCreerTable();
    const EtatSaisieAppel& e = EtatAppel();
    switch (e.ModeListe) {
    case kListeAppelCours: {
        // With no lesson chosen, or one that cannot be read, the table stays empty. A lesson that
        // has a class is listed by it, and its group counts only without one.
        const auto cours = e.Cours == 0 ? std::nullopt : LireEnregistrement<Cours>(e.Cours);
        if (!cours) break;
        if (cours->Classe != 0) lignesappel::ElevesDeClasse(cours->Classe, e.Jour);
        else lignesappel::ElevesDeGroupe(cours->Groupe, e.Jour);
        break;
    }
    case kListeAppelClasse: lignesappel::ElevesDeClasse(e.ClasseOuGroupe, e.Jour); break;
    case kListeAppelGroupe: lignesappel::ElevesDeGroupe(e.ClasseOuGroupe, e.Jour); break;
    default: break;
    }
}

int LigneAppelAjouterEleve() {
    LigneAppel l = lignesappel::ConstruireLigne();
    if (l.PositionEleve == 0) return 0;
    auto& lignes = lignesappel::Tables().Lignes;
    // Inserting by index position keeps the rows in pupil order whatever the order of the walk,
    // and puts a pupil met twice next to his first row.
    auto it = std::lower_bound(lignes.begin(), lignes.end(), l.PositionEleve, lignesappel::AvantPosition);
    if (it != lignes.end() && it->PositionEleve == l.PositionEleve) return 0; // the unique index refuses it
    lignes.insert(it, std::move(l));
    return 0;
}

// Replaces the whole row, so marks drawn on it but not taken by the tables vanish. It leaves the
// pupils table standing on this pupil.
void LigneAppelReconstruire() {
    const int32_t p = lignesappel::Tables().Courante;
    if (p < 1 || p > LignesAppelNombre()) return;
    LigneAppel& l = lignesappel::Tables().Lignes[size_t(p - 1)];
    TTableStockage* eleves = UniteEleves().Table();
    if (!eleves) return;
    // By its record, not its position: a pupil named before him and created meanwhile moves every
    // position after his.
    if (l.Eleve == 0 || !StockageAllerAuRecord(eleves, l.Eleve)) return;
    // Its pupil does not change: the row keeps its place.
    l = lignesappel::ConstruireLigne();
}

int32_t LignesAppelNombre() { return int32_t(lignesappel::Tables().Lignes.size()); }
// A refused position leaves the current one as it was.
bool LignesAppelAllerPosition(int32_t p) {
    if (p < 1 || p > LignesAppelNombre()) return false;
    lignesappel::Tables().Courante = p;
    return true;
}
int32_t LignesAppelPositionCourante() { return lignesappel::Tables().Courante; }
LigneAppel& LigneAppelCourante() {
    static LigneAppel vide;
    // The shared blank row is reset at each such call, so that what one caller wrote into it does
    // not reach the next.
    if (lignesappel::Tables().Courante < 1 || lignesappel::Tables().Courante > LignesAppelNombre()) return vide = LigneAppel();
    return lignesappel::Tables().Lignes[size_t(lignesappel::Tables().Courante - 1)];
}
const LigneAppel* LigneAppelA(int32_t p) {
    return p >= 1 && p <= LignesAppelNombre() ? &lignesappel::Tables().Lignes[size_t(p - 1)] : nullptr;
}

int32_t LignesAppelChercherNom(const std::string& texte) {
    const auto& lignes = lignesappel::Tables().Lignes;
    if (lignes.empty()) return 0;
    // Name order, then pupil order among equal names: the first at or after the text, else the last.
    const auto avant = [&](size_t a, size_t b) {
        const int c = lignesappel::ComparerNoms(lignes[a].NomEleve, lignes[b].NomEleve);
        return c != 0 ? c < 0 : a < b;
    };
    // A value of lignes.size() means nothing found yet. The whole table is scanned, because the
    // rows are ordered by index position and not by this comparison. With Durand, Bernard, Martin,
    // the text "C" finds Durand, position 1, and "Z" falls back to the last name, Martin, position
    // 3.
    size_t trouvee = lignes.size(), derniere = 0;
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (avant(derniere, i)) derniere = i;
        if (lignesappel::ComparerNoms(lignes[i].NomEleve, texte) >= 0 && (trouvee == lignes.size() || avant(i, trouvee))) trouvee = i;
    }
    return int32_t((trouvee == lignes.size() ? derniere : trouvee) + 1);
}

void ClassesGroupesAppelCreerTables() {
    lignesappel::Tables().Classes.clear();
    lignesappel::Tables().Groupes.clear();
}
void ClassesGroupesAppelLibererTables() {
    lignesappel::Tables().Classes = {};
    lignesappel::Tables().Groupes = {};
}

void ClassesGroupesAppelRemplir() {
    ClassesGroupesAppelCreerTables();
    // Both lists were emptied just before, so without a chosen teacher they stay empty.
    if (!UniteServices().Table() || EtatAppel().Professeur == 0) return;
    ProfesseurParcourirServices(
        EtatAppel().Professeur,
        [](void*) {
            const Service& s = ServiceCourant();
            // A service with a group is listed under the group alone, even when it also names a
            // class. One whose record cannot be read is skipped.
            if (s.Groupe != 0) {
                if (const auto g = LireEnregistrement<Groupe>(s.Groupe))
                    lignesappel::InsererUnique(lignesappel::Tables().Groupes, g->Nom.Texte().substr(0, lignesappel::kLongueurNomGroupe), s.Groupe);
            } else if (s.Classe != 0) {
                if (const auto k = LireEnregistrement<Classe>(s.Classe))
                    lignesappel::InsererUnique(lignesappel::Tables().Classes, k->Nom.Texte().substr(0, lignesappel::kLongueurNomClasse), s.Classe);
            }
            return false;
        },
        nullptr);
}

const std::vector<ClasseOuGroupeAppel>& ClassesAppel() { return lignesappel::Tables().Classes; }
const std::vector<ClasseOuGroupeAppel>& GroupesAppel() { return lignesappel::Tables().Groupes; }

} // namespace tvl
