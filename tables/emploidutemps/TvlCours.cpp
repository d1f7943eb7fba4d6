/*
 * Stores the timetable's courses, reads the layouts of older bases, and offers the lookups,
 * changes and repairs built on them. In memory a course points at its subject, class and group by
 * record number; on disk it holds their idents, and the decoders and the coder translate through
 * the neighbour tables set at initialisation. Readers given a course number visit it through one
 * helper, while the direct changes act on the current record. Roll-call changes share a path that
 * reads the record again inside the bracket before writing. Deletion is refused for a course with
 * notebook entries, and the duplicate repair relies on that same deletion.
 */
#include "tables/emploidutemps/TvlCours.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EtatBase.h"
#include "tables/emploidutemps/CahiersDeTexteDuCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/Referentiels.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

namespace {

constexpr int kNumeroTableCours = 66;
constexpr int kEmplacementCompteurCours = 68;
// The index numbers used in this unit alone; the header publishes the others.
constexpr uint32_t kIndexCoursPlace = 7, kIndexCoursComplet = 8, kIndexCoursProduit = 10;

std::unique_ptr<TUniteTable> UniteCours_;
TableVoisine MatieresCours_, ClassesCours_, GroupesCours_, ProfesseursCours_;

TTableStockage* T_Cours() { return UniteCours_ ? UniteCours_->Table() : nullptr; }
// Valid only once the unit exists; callers test T_Cours() or the current number before using it.
Cours& C_Cours() { return Courant<Cours>(*UniteCours_); }

// ---------------------------------------------------------------- layouts

// Where each field stands in a layout; -1 for a field the layout lacks (it reads as 0 or empty).
struct DispositionCours {
    int Produit, Matiere, Classe, Groupe, Place, Duree, Quinzaine, Semaines, Salle, Appel, Statut;
};
// Layouts 1 and 2 leave bytes 8 to 11 to a teacher's ident, layouts 3 and 4 leave 12 to 19 to two
// of them; layout 5 has none, so Classe follows Matiere directly.
constexpr DispositionCours kDisposition0{-1, 4, 12, 16, 20, 24, 28, -1, -1, -1, -1};
constexpr DispositionCours kDisposition1{-1, 4, 12, 16, 20, 24, 28, 29, 36, -1, -1};
constexpr DispositionCours kDisposition2{-1, 4, 12, 16, 20, 24, 28, 29, 36, 67, -1};
constexpr DispositionCours kDisposition3{4, 8, 20, 24, 28, 32, 36, 37, 44, 75, -1};
constexpr DispositionCours kDisposition4{4, 8, 20, 24, 28, 32, 36, 37, 44, 75, 82};
// The current layout, which CoderCours writes. Offsets chain by size: Salle at 36 takes 31 bytes,
// so Appel is at 67, and its 7 bytes put Statut at 74.
constexpr DispositionCours kDisposition5{4, 8, 12, 16, 20, 24, 28, 29, 36, 67, 74};

void LireSemaines(TypeDomaineHebdomadaire& s, const uint8_t* d) { std::memcpy(s.Octets, d, sizeof s.Octets); }

// A field the layout lacks is skipped, so r keeps what it held there. Subject, class and group are
// turned from idents into record numbers while reading.
bool DecoderDisposition(const uint8_t* d, Cours& r, const DispositionCours& o) {
    r.Ident = LireU32(d);
    if (o.Produit >= 0) r.IdentProduit = static_cast<int32_t>(LireU32(d + o.Produit));
    r.Matiere = NumeroDepuisIdentLu(MatieresCours_, LireU32(d + o.Matiere));
    r.Classe = NumeroDepuisIdentLu(ClassesCours_, LireU32(d + o.Classe));
    r.Groupe = NumeroDepuisIdentLu(GroupesCours_, LireU32(d + o.Groupe));
    r.Place = LireU32(d + o.Place);
    r.Duree = LireU32(d + o.Duree);
    r.Quinzaine = d[o.Quinzaine];
    if (o.Semaines >= 0) LireSemaines(r.Semaines, d + o.Semaines);
    if (o.Salle >= 0) r.Salle.Lire(d + o.Salle);
    if (o.Appel >= 0) LireSemaines(r.SemainesAppel, d + o.Appel);
    if (o.Statut >= 0) r.Statut = d[o.Statut];
    return true;
}

// The oldest bases kept only the fortnight: its weeks come from the A weeks of the calendar.
bool DecoderCours0(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Cours*>(m);
    DecoderDisposition(d, r, kDisposition0);
    r.Semaines.Vider();
    // Fortnight 0 takes the weeks that are not B, 1 the B weeks, and other values all 52. The
    // result depends on the calendar at the time of reading.
    for (int32_t w = 1; w <= 52; ++w)
        if (r.Quinzaine == 0 ? !EstSemaineB(w) : r.Quinzaine == 1 ? EstSemaineB(w) : true) r.Semaines.Ajouter(w);
    return true;
}

// The layout is a template argument, so each one yields a function with the plain signature the
// description table expects.
template <const DispositionCours& O>
bool DecoderCours(const uint8_t* d, void* m, const DescriptionTable&) {
    return DecoderDisposition(d, *static_cast<Cours*>(m), O);
}

void CoderCours(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Cours*>(m);
    // Clears the whole record, so byte 75, which no field uses, is written as 0.
    std::memset(d, 0, kTailleCours);
    EcrireU32(r.Ident, d);
    EcrireU32(static_cast<uint32_t>(r.IdentProduit), d + 4);
    // Record numbers hold for the running base only; the ident is what goes to disk, the reverse
    // of DecoderDisposition.
    EcrireU32(IdentPourDisque(MatieresCours_, r.Matiere), d + 8);
    EcrireU32(IdentPourDisque(ClassesCours_, r.Classe), d + 12);
    EcrireU32(IdentPourDisque(GroupesCours_, r.Groupe), d + 16);
    EcrireU32(r.Place, d + 20);
    EcrireU32(r.Duree, d + 24);
    d[28] = r.Quinzaine;
    std::memcpy(d + 29, r.Semaines.Octets, 7);
    r.Salle.Ecrire(d + 36);
    std::memcpy(d + 67, r.SemainesAppel.Octets, 7);
    d[74] = r.Statut;
}

// A per-table file of an older base named the teachers in the course: they become links.
void LierProfesseursLus(const uint8_t* d, const std::initializer_list<uint32_t> decalages) {
    // A link needs the course's record number, so this runs after the record is in place and
    // current, unlike the decoders, which only fill a buffer.
    const uint32_t cours = CoursNumeroCourant();
    if (cours == 0) return;
    for (uint32_t decalage : decalages) {
        const uint32_t professeur = NumeroDepuisIdentLu(ProfesseursCours_, LireU32(d + decalage));
        // An empty teacher slot gives 0 and is passed over. The search keeps a course naming the
        // same teacher in both slots from getting two links.
        if (professeur != 0 && !TrouverRelationCoursProfesseur(cours, professeur)) CreerRelationCoursProfesseur(cours, professeur);
    }
}
void ApresRecordCours12(const uint8_t* d, uint8_t) { LierProfesseursLus(d, {8}); }
void ApresRecordCours34(const uint8_t* d, uint8_t) { LierProfesseursLus(d, {12, 16}); }

struct PartieCours {
    const void* Champ;
    uint32_t Taille;
    TFonctionComparaison Comparer;
};
PartieCours U4(const void* champ) { return {champ, 4, ComparerCardinal}; }
PartieCours U1(const void* champ) { return {champ, 1, ComparerOctets}; }

// Key parts are numbered from 1 in the order of the list, and that order decides which searches an
// index can serve. The indexes are not unique, since several courses may share a class, group and
// place.
void IndexCours(TTableStockage* t, uint32_t n, std::initializer_list<PartieCours> parties) {
    StockageDefinirIndex(t, n, static_cast<uint32_t>(parties.size()), false);
    uint32_t i = 0;
    for (const PartieCours& p : parties) StockageDefinirPartieCle(t, n, ++i, p.Champ, p.Taille, p.Comparer);
}

void DefinirIndexCours(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Cours>(t);
    // Class comes first, so a class's courses are contiguous, grouped by group and then by place.
    // CoursDeLaClasse and the duplicate repair both walk such a run.
    IndexCours(t, kIndexCoursClasse, {U4(&b.Classe), U4(&b.Groupe), U4(&b.Place)});
    IndexCours(t, kIndexCoursGroupe, {U4(&b.Groupe), U4(&b.Classe), U4(&b.Place)});
    IndexCours(t, kIndexCoursMatiereClasse, {U4(&b.Matiere), U4(&b.Classe)});
    IndexCours(t, kIndexCoursMatiereGroupe, {U4(&b.Matiere), U4(&b.Groupe)});
    IndexCours(t, kIndexCoursPlace, {U4(&b.Place), U4(&b.Matiere)});
    IndexCours(t, kIndexCoursComplet, {U4(&b.Classe), U4(&b.Groupe), U4(&b.Place), U4(&b.Matiere), U4(&b.Duree), U1(&b.Statut)});
    IndexCours(t, kIndexCoursMatierePlace, {U4(&b.Matiere), U4(&b.Place)});
    IndexCours(t, kIndexCoursProduit, {U4(&b.IdentProduit)});
    // The same subject and place as the index above, with places descending, so a subject's latest
    // place comes first.
    IndexCours(t, kIndexCoursMatierePlaceInverse, {U4(&b.Matiere), {&b.Place, 4, ComparerCardinalInverse}});
    IndexCours(t, kIndexCoursStatut, {U1(&b.Statut), U4(&b.Place)});
}

// Runs `lire` with the given course current. The readers set their default before calling, so a
// course that cannot be visited leaves that default as the answer.
bool SurCours(uint32_t cours, const std::function<void(const Cours&)>& lire) {
    return SurEnregistrement(*UniteCours_, cours, [&] { lire(C_Cours()); });
}

// The current course's roll-call weeks changed by `changer`, under the toggle's command; nothing is
// opened when the change leaves the set as this station holds it. The set written is read inside
// the bracket, once the other stations' changes are in: a set read before it is written back whole
// and drops the weeks another station ticked meanwhile.
bool ChangerSemainesAppel(const std::function<void(TypeDomaineHebdomadaire&)>& changer) {
    if (!T_Cours() || CoursNumeroCourant() == 0) return false;
    // A trial on a copy. `changer` may run twice, here and inside the bracket, so it must depend
    // on nothing but the set it is given.
    TypeDomaineHebdomadaire ici = C_Cours().SemainesAppel;
    changer(ici);
    if (ici == C_Cours().SemainesAppel) return true;
    const uint32_t cours = CoursNumeroCourant();
    TCrochetTable crochet;
    // Goes back to the record by number once the bracket is open; the course may have been deleted
    // in between.
    if (!StockageAllerAuRecord(T_Cours(), cours)) return false;
    Cours r = C_Cours();
    changer(r.SemainesAppel);
    // Another station may have made the same change already: if the week to tick is now ticked,
    // nothing is written and the answer is still true.
    if (r.SemainesAppel == C_Cours().SemainesAppel) return true;
    return UniteCours_->Modifier(&r, CM_BASCULER_APPEL_COURS);
}

// The status counts too: a cancelled course and a normal one at the same place are neither
// duplicates nor neighbours in the repair.
bool MemesSemaines(const Cours& a, const Cours& b) {
    return a.Semaines == b.Semaines && a.Quinzaine == b.Quinzaine && a.Statut == b.Statut;
}

} // namespace

DescriptionTable DescriptionCours() {
    DescriptionTable d;
    DecrireEnregistrement<Cours>(d);
    d.Tag = ".COU";
    d.NumeroTable = kNumeroTableCours;
    d.EmplacementCompteur = kEmplacementCompteurCours;
    d.OctetCommande = 0x46;
    d.TailleDisque = kTailleCours;
    // Each entry ties a layout to the file version it starts from, in ascending order. The third
    // and fourth from the end of the older ones share the size 84, so the version, not the size,
    // tells whether byte 82 holds a status.
    d.Dispositions = {
        {{0, 0, 0, 0}, 32, DecoderCours0, false},
        {{5, 0, 0, 0}, 68, DecoderCours<kDisposition1>, true, nullptr, ApresRecordCours12},
        {{6, 0, 0, 0}, 76, DecoderCours<kDisposition2>, true, nullptr, ApresRecordCours12},
        {{8, 0, 0, 0}, 84, DecoderCours<kDisposition3>, true, nullptr, ApresRecordCours34},
        {{8, 0, 1, 0}, 84, DecoderCours<kDisposition4>, true, nullptr, ApresRecordCours34},
        {{9, 0, 0, 0}, kTailleCours, DecoderCours<kDisposition5>},
    };
    d.Coder = CoderCours;
    d.NombreIndex = 12;
    d.DefinirIndex = DefinirIndexCours;
    d.IndexCleFichier = kIndexCoursCle;
    return d;
}

TVL_DEFINIR_UNITE(Cours, Cours, CoursCourant, *UniteCours_)

uint32_t CompterCours() { return T_Cours() ? UniteCours_->Compter() : 0; }
// For 10 courses, 760 bytes.
uint32_t CoursTailleDisque(uint32_t nombre) { return nombre * kTailleCours; }

bool CoursTrouverParCle(int32_t cle) { return T_Cours() && UniteCours_->TrouverParCleFichier(static_cast<uint32_t>(cle)); }

uint32_t CoursNumeroDeIdent(uint32_t ident) { return CoursTrouverParIdent(ident) ? CoursNumeroCourant() : 0; }

uint32_t CoursLireIdent(uint32_t cours) {
    uint32_t ident = 0;
    SurCours(cours, [&](const Cours& r) { ident = r.Ident; });
    return ident;
}

bool CoursExiste(uint32_t cours) { return T_Cours() && EnregistrementExiste(*UniteCours_, cours); }

uint32_t CoursNumeroCourant() { return T_Cours() ? StockageNumeroRecordCourant(T_Cours()) : 0; }

uint8_t CoursLireStatut(uint32_t cours) {
    uint8_t s = 0;
    SurCours(cours, [&](const Cours& r) { s = r.Statut; });
    return s;
}

uint32_t CoursLireDuree(uint32_t cours) {
    uint32_t n = 0;
    SurCours(cours, [&](const Cours& r) { n = r.Duree; });
    return n;
}

void CoursLireSemaines(uint32_t cours, TypeDomaineHebdomadaire& semaines) {
    // Emptied first, so a missing course does not leave the caller's earlier weeks in place.
    semaines.Vider();
    SurCours(cours, [&](const Cours& r) { semaines = r.Semaines; });
}

void CoursLireSemainesAppel(uint32_t cours, TypeDomaineHebdomadaire& semaines) {
    semaines.Vider();
    SurCours(cours, [&](const Cours& r) { semaines = r.SemainesAppel; });
}

void CoursLireSalle(uint32_t cours, std::string& salle) {
    salle.clear();
    SurCours(cours, [&](const Cours& r) { salle = r.Salle.Texte(); });
}

// The number is tested first because without a current course the buffer describes no course.
bool EstSemaineAppelFaite(int32_t semaine) { return CoursNumeroCourant() != 0 && C_Cours().SemainesAppel.Contient(semaine); }

bool EstSemaineAppelFaiteDuCours(uint32_t cours, int32_t semaine) {
    bool faite = false;
    SurCours(cours, [&](const Cours& r) { faite = r.SemainesAppel.Contient(semaine); });
    return faite;
}

void CoursLibelleStatut(uint8_t statut, std::string& texte) {
    // In the order of StatutCours, since the status is the position in this list; a new status
    // needs its key at the same rank.
    static const char* const kCles[] = {"TvlCoursNormal", "TvlCoursAnnule", "TvlCoursRemplacement", "TvlCoursPermanence"};
    if (statut < std::size(kCles)) texte = TraduireCle(kCles[statut]);
}

bool CoursPossedeCahierDeTextes(uint32_t cours) { return CoursCompterCahiersDeTexte(cours) != 0; }

bool CoursPossedeCahierParmi(const std::vector<uint32_t>& cours) {
    return std::any_of(cours.begin(), cours.end(), CoursPossedeCahierDeTextes);
}

bool CoursCreer(const Cours& r) { return T_Cours() && UniteCours_->Creer(&r, CM_CREER_COURS); }

bool CoursModifier(const Cours& r) {
    // The change applies to the current record, so the caller positions the cursor before calling.
    return T_Cours() && CoursNumeroCourant() != 0 && UniteCours_->Modifier(&r, CM_MODIFIER_COURS);
}

bool CoursBasculerSemaineAppel(int32_t semaine) {
    return ChangerSemainesAppel([semaine](TypeDomaineHebdomadaire& s) {
        if (s.Contient(semaine)) s.Retirer(semaine);
        else s.Ajouter(semaine);
    });
}

bool CoursDefinirSemaineAppel(int32_t semaine, bool faite) {
    return ChangerSemainesAppel([semaine, faite](TypeDomaineHebdomadaire& s) {
        if (faite) s.Ajouter(semaine);
        else s.Retirer(semaine);
    });
}

bool CoursDefinirSemaineAppelDuCours(uint32_t cours, int32_t semaine, bool faite) {
    if (cours == 0 || !T_Cours()) return false;
    TPositionSauvee position(T_Cours());
    if (!StockageAllerAuRecord(T_Cours(), cours)) return false;
    CoursDefinirSemaineAppel(semaine, faite);
    // The answer comes from the record read back, not from the write. Asking to tick week 60
    // leaves the set unchanged and gives false; asking to untick it gives true, as it is not
    // there.
    return EstSemaineAppelFaite(semaine) == faite;
}

bool CoursSupprimer() {
    // The number is captured now because the callback needs it after the bracket has opened.
    // Without a table it is 0, which also keeps the unit from being dereferenced.
    const uint32_t cours = CoursNumeroCourant();
    if (cours == 0 || CoursPossedeCahierDeTextes(cours)) return false;
    // The links, cancellations and substitutes take their records at the before-deletion event; an
    // entry another station wrote meanwhile goes with its course rather than name a free number.
    return UniteCours_->Supprimer(CM_SUPPRIMER_COURS, [cours] {
        CoursSupprimerCahiersDeTexte(cours);
        UniteCours_->AnnoncerAvantSuppression(cours);
    });
}

bool CoursSupprimerNumero(uint32_t cours) {
    if (!T_Cours() || cours == 0) return false;
    TPositionSauvee position(T_Cours());
    if (!StockageAllerAuRecord(T_Cours(), cours)) return false;
    // The result is not passed on: true means the record was found, even if its notebook entries
    // kept it. A caller that must know whether it went tests CoursExiste afterwards.
    CoursSupprimer();
    return true;
}

std::vector<uint32_t> CoursSupprimerDoublons() {
    std::vector<uint32_t> gardes;
    if (!T_Cours()) return gardes;
    std::vector<uint32_t> tous;
    // All numbers are listed before the first deletion, as the repair would otherwise remove
    // records from the walk it is following; returning false continues that walk.
    ParcourirNumeros(T_Cours(), [&] {
        tous.push_back(CoursNumeroCourant());
        return false;
    });
    TPositionSauvee position(T_Cours());
    for (uint32_t c : tous) {
        if (!StockageAllerAuRecord(T_Cours(), c)) continue;
        // A copy, because the walk below moves the cursor and so changes what C_Cours() shows.
        const Cours moi = C_Cours();
        bool doublon = false, voisin = false;
        // Walks the courses with the same class, group and place, passing over the course itself
        // and those whose weeks, fortnight or status differ.
        ParcourirIndex(T_Cours(), kIndexCoursClasse, true, false,
                       [&] { return C_Cours().Classe == moi.Classe && C_Cours().Groupe == moi.Groupe && C_Cours().Place == moi.Place; },
                       [&] { return CoursNumeroCourant() != c && MemesSemaines(C_Cours(), moi); },
                       [&] {
                           if (C_Cours().Matiere == moi.Matiere && C_Cours().Duree == moi.Duree) doublon = true;
                           else voisin = true;
                           // One twin is enough to decide, so the walk stops there.
                           return doublon;
                       });
        // Of identical courses 3 and 7, taken in that order, 3 goes and 7 then finds no twin and
        // stays. If 3 has notebook entries it stays, and 7 goes instead unless it has some too.
        if (doublon) CoursSupprimerNumero(c);
        // A course with a twin is listed only if the deletion was refused, which is why its
        // existence is tested again.
        if (voisin && (!doublon || CoursExiste(c))) gardes.push_back(c);
    }
    std::sort(gardes.begin(), gardes.end());
    // The result names records that still exist, so callers can go to them directly.
    gardes.erase(std::remove_if(gardes.begin(), gardes.end(), [](uint32_t c) { return !CoursExiste(c); }), gardes.end());
    return gardes;
}

void CoursSupprimerDoublonsAvant600() {
    if (EstVersionFichierAnterieure(6, 0, 0, 0)) CoursSupprimerDoublons();
}

void CoursSupprimerDoublonsAvant608() {
    // Takes up where the previous repair stops, so a base meets one of the two at most: 5.9 is
    // handled above, 6.0.3 here, and 6.0.8 by neither.
    if (!EstVersionFichierAnterieure(6, 0, 0, 0) && EstVersionFichierAnterieure(6, 0, 8, 0)) CoursSupprimerDoublons();
}

std::vector<uint32_t> CoursDeLaClasse(uint32_t classe) {
    std::vector<uint32_t> v;
    // Class 0 marks a group's course, so searching for it would return the courses of all groups
    // without a class.
    if (!T_Cours() || classe == 0) return v;
    TPositionSauvee position(T_Cours());
    // Zeroing the buffer gives group 0 and place 0, the lowest key the class can have, so the walk
    // starts at its first course. The saved position brings back the record the caller was on.
    std::memset(&C_Cours(), 0, sizeof(Cours));
    C_Cours().Classe = classe;
    ParcourirIndex(T_Cours(), kIndexCoursClasse, true, false, [&] { return C_Cours().Classe == classe; }, [] { return true; },
                   [&] {
                       v.push_back(CoursNumeroCourant());
                       return false;
                   });
    return v;
}

std::vector<uint32_t> ProfesseursDesCoursDeClasse(uint32_t classe) {
    std::vector<uint32_t> v;
    for (uint32_t c : CoursDeLaClasse(classe))
        for (uint32_t p : ListerProfesseursDuCours(c)) v.push_back(p);
    // std::unique removes adjacent repeats only, so the sort must come first: 5, 2, 5 becomes 2,
    // 5, 5 and then 2, 5.
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

void ClasseCollecterProfesseurs(uint32_t classe, LongSet& ensemble) {
    // When the collection from the services answers false, the teachers of the courses are not
    // added either.
    if (!ClasseCollecterProfesseursDesServices(classe, ensemble)) return;
    for (uint32_t p : ProfesseursDesCoursDeClasse(classe))
        if (p != 0) LongSetAjouter(p, ensemble);
}

void InitialiserCours() {
    ConstruireUnite(UniteCours_, DescriptionCours());
    // The decoders and the coder use these neighbours, so they must be set before a course is read
    // or written.
    MatieresCours_ = VoisineParTag(".MAT");
    ClassesCours_ = VoisineParTag(".CLA");
    GroupesCours_ = VoisineParTag(".GRO");
    ProfesseursCours_ = VoisineParTag(".PRO");
}

void FinaliserCours() {
    // From here T_Cours() is null, and the functions that test it answer 0, false or an empty
    // list.
    UniteCours_.reset();
}

} // namespace tvl
