/*
 * Stores the infirmary visits and answers questions about them: overlaps, counts, places covered,
 * the lesson missed and display texts. Most reads first collect record numbers, through
 * PassagesInfirmerieDeLEleve or TousPassagesInfirmerie, and then load each record, so no index
 * walk is open while a visit is examined. The table's current record is shared state: routines
 * without a visit argument work on it, and others save and restore it.
 * InitialiserPassagesInfirmerie must run before the current visit is touched, since C_Passage
 * dereferences the unit.
 */
#include "tables/viescolaire/TvlPassageInfirmerie.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "foundation/Erreurs.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EtatBase.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/OrdresTables.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TVerificateurPassageInfirmerie, TVerificateurNetQa)

namespace {

constexpr int kNumeroTablePassageInfirmerie = 147;
constexpr int kEmplacementCompteurPassageInfirmerie = 148;
// DefinirIndexPassageInfirmerie defines only indexes 2 and 4; index 3 is named in the description
// as the one for CleFichier.
constexpr uint32_t kIndexEleveDepartPassage = 2, kIndexClePassage = 3, kIndexEleveRetourPassage = 4;
// Date-times are counted in days, so a second is 1/86400 and a millisecond a thousandth of that.
constexpr double kMillisecondePassage = 1.0 / 86400000.0, kSecondePassage = 1.0 / 86400.0;

std::unique_ptr<TUniteTable> UnitePassage_;
std::unique_ptr<TVerificateurPassageInfirmerie> VerificateurPassage_;
TableVoisine ElevesPassage_;

// Null before initialisation and after finalisation, which is why callers test it before using
// C_Passage.
TTableStockage* T_Passage() { return UnitePassage_ ? UnitePassage_->Table() : nullptr; }
PassageInfirmerie& C_Passage() { return Courant<PassageInfirmerie>(*UnitePassage_); }

// On disk, pupils are named by Ident; in memory, by record number. Both pupil fields are
// translated on reading, and CoderPassageInfirmerie does the reverse at the same offsets, so the
// two functions must change together.
bool DecoderPassageInfirmerie(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<PassageInfirmerie*>(m);
    r.Ident = LireU32(d);
    r.Eleve = NumeroDepuisIdentLu(ElevesPassage_, LireU32(d + 4));
    r.HeureDepart = LireDouble(d + 8);
    r.HeureRetour = LireDouble(d + 16);
    r.Accompagnateur = NumeroDepuisIdentLu(ElevesPassage_, LireU32(d + 24));
    r.Commentaire.Lire(d + 28);
    return true;
}

void CoderPassageInfirmerie(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const PassageInfirmerie*>(m);
    // Clears the whole image first, so bytes that no field fills are written as zeros and not as
    // leftovers of the buffer.
    std::memset(d, 0, kTaillePassageInfirmerie);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(ElevesPassage_, r.Eleve), d + 4);
    EcrireDouble(r.HeureDepart, d + 8);
    EcrireDouble(r.HeureRetour, d + 16);
    EcrireU32(IdentPourDisque(ElevesPassage_, r.Accompagnateur), d + 24);
    r.Commentaire.Ecrire(d + 28);
}

void DefinirIndexPassageInfirmerie(TTableStockage* t) {
    // The key parts are registered as addresses inside the table's current record. A search
    // therefore takes its key from whatever that record's fields hold at the time.
    const auto& b = EnregistrementCourant<PassageInfirmerie>(t);
    StockageDefinirIndex(t, kIndexEleveDepartPassage, 2, true);
    StockageDefinirPartieCle(t, kIndexEleveDepartPassage, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveDepartPassage, 2, &b.HeureDepart, 8, ComparerReels);
    StockageDefinirIndex(t, kIndexEleveRetourPassage, 3, false);
    StockageDefinirPartieCle(t, kIndexEleveRetourPassage, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveRetourPassage, 2, &b.HeureRetour, 8, ComparerReels);
    // The departure separates visits of one pupil with the same return, notably those whose return
    // is still 0.
    StockageDefinirPartieCle(t, kIndexEleveRetourPassage, 3, &b.HeureDepart, 8, ComparerReels);
}

void DeclarerPassageInfirmerie(int32_t indexRegistre) {
    // Destroys the old verifier before building the new one, so the two never exist together.
    VerificateurPassage_.reset();
    VerificateurPassage_ = std::make_unique<TVerificateurPassageInfirmerie>(indexRegistre);
}

uint32_t EleveCourantPassage() {
    TTableStockage* e = UniteEleves().Table();
    return e ? StockageNumeroRecordCourant(e) : 0;
}

bool AuPlusTardPassage(double a, double b) { return a < b || InstantsEgaux(a, b); }

// A return of 0 is never later than the departure, so a visit without return ends at the instant
// it began.
double FinPassageLu(const PassageInfirmerie& r) { return r.HeureRetour > r.HeureDepart ? r.HeureRetour : r.HeureDepart; }

// The list is complete before the first callback, so deleting the current visit does not disturb
// the rest. A number that can no longer be reached is skipped.
int VisiterPassages(const std::vector<uint32_t>& liste, RappelPassagesInfirmerie rappel, void* donnees) {
    TPositionSauvee position(T_Passage());
    for (uint32_t n : liste) {
        if (!StockageAllerAuRecord(T_Passage(), n)) continue;
        if (const int r = rappel(donnees)) return r;
    }
    return 0;
}

std::vector<uint32_t> TousPassagesInfirmerie() {
    std::vector<uint32_t> v;
    ParcourirNumeros(T_Passage(), [&] {
        v.push_back(StockageNumeroRecordCourant(T_Passage()));
        return false;
    });
    return v;
}

// The first visit of the pupil covering the place, 0 when none; cursor kept.
uint32_t PassageAPlace(uint32_t eleve, uint32_t place) {
    // The start of the following place serves as the end of this one.
    const double debut = ConvertirPlaceEnDateHeure(place, false), suivante = ConvertirPlaceEnDateHeure(place + 1, false);
    for (uint32_t n : PassagesInfirmerieDeLEleve(eleve)) {
        const auto r = LireEnregistrement<PassageInfirmerie>(n);
        if (r && PassageCouvrePlace(r->HeureDepart, r->HeureRetour, debut, suivante)) return n;
    }
    return 0;
}

std::string HeurePassage(double t) { return FormaterDateHeure("hh", t) + "h" + FormaterDateHeure("nn", t); }

} // namespace

bool TVerificateurPassageInfirmerie::VerifierArticle(TErreur*& erreur) {
    const PassageInfirmerie r = C_Passage();
    if (EleveExiste(r.Eleve)) return true;
    const auto eleve = LireEnregistrement<Eleve>(r.Eleve);
    const std::string nom = eleve ? eleve->Nom.Texte() + " " + eleve->Prenom.Texte() : std::string(" ");
    // The heading is created only when the caller has no error yet. Two lost visits met with the
    // same error give one heading with two details attached.
    if (!erreur) erreur = new TErreur("V\xE9rification PassageInfirmerie : Perte r\xE9" "f\xE9rence \xE9l\xE8ve");
    (new TErreur("Ident = " + std::to_string(r.Ident) + ";" + "El\xE8ve = " + nom + ";" + "Heure d\xE9" "but = " +
                 FormaterDateHeure("dd/mm hh:nn", r.HeureDepart) + ";"))
        ->RattacherA(erreur);
    // the order's own step, inside the walk's bracket
    SupprimerCourantJournalise(*UnitePassage_);
    return false;
}

DescriptionTable DescriptionPassagesInfirmerie() {
    DescriptionTable d;
    DecrireEnregistrement<PassageInfirmerie>(d);
    d.Tag = ".INF";
    d.NumeroTable = kNumeroTablePassageInfirmerie;
    d.EmplacementCompteur = kEmplacementCompteurPassageInfirmerie;
    d.TailleDisque = kTaillePassageInfirmerie;
    // Size and decoder go together: a change to the disk layout must touch this entry,
    // TailleDisque and the coder.
    d.Dispositions = {{{0, 0, 0, 0}, kTaillePassageInfirmerie, DecoderPassageInfirmerie}};
    d.Coder = CoderPassageInfirmerie;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexPassageInfirmerie;
    d.IndexCleFichier = kIndexClePassage;
    d.ApresDeclaration = DeclarerPassageInfirmerie;
    // another base's visits never come over in a merge
    d.FusionEnTransfert = false;
    return d;
}

TVL_DEFINIR_UNITE(PassageInfirmerie, PassagesInfirmerie, PassageInfirmerieCourant, *UnitePassage_)

uint32_t PassageInfirmerieIdentDe(uint32_t numero) {
    const auto r = T_Passage() ? LireEnregistrement<PassageInfirmerie>(numero) : std::nullopt;
    return r ? r->Ident : 0;
}

uint32_t PassageInfirmerieNumeroCourant() { return T_Passage() ? StockageNumeroRecordCourant(T_Passage()) : 0; }

std::vector<uint32_t> PassagesInfirmerieDeLEleve(uint32_t eleve) {
    std::vector<uint32_t> v;
    if (!T_Passage() || eleve == 0) return v;
    TPositionSauvee position(T_Passage());
    C_Passage().Eleve = eleve;
    // Lower than any real date, so the search lands on the pupil's earliest visit. Both fields
    // overwrite the current record because the index reads its key there; the position saved just
    // above undoes this on return.
    C_Passage().HeureDepart = -1e300;
    StockageChercherCle(T_Passage(), kIndexEleveDepartPassage);
    // Visits of one pupil are neighbours in this index, so the walk ends at the first record of
    // another pupil.
    for (bool ok = StockageStatut > 0; ok && C_Passage().Eleve == eleve; ok = StockageAllerAuSuivant(T_Passage(), kIndexEleveDepartPassage))
        v.push_back(StockageNumeroRecordCourant(T_Passage()));
    return v;
}

int PassagesInfirmerieParcourir(RappelPassagesInfirmerie rappel, void* donnees) { return VisiterPassages(TousPassagesInfirmerie(), rappel, donnees); }

int EleveParcourirPassagesInfirmerie(RappelPassagesInfirmerie rappel, void* donnees) {
    // Without a current pupil the number is 0, the list is empty and the result is 0.
    return VisiterPassages(PassagesInfirmerieDeLEleve(EleveCourantPassage()), rappel, donnees);
}

bool InstantsEgaux(double a, double b) { return std::fabs(a - b) < kMillisecondePassage; }

bool PassageCouvrePlace(double depart, double retour, double debutPlace, double debutSuivante) {
    // For a place from 10:00 to 11:00, a visit from 9:30 to 10:00 does not cover it: less one
    // second it ends at 9:59:59. One from 9:30 to 10:01 does. A departure at 10:59:59 still
    // counts, one at 11:00 does not. The max brings a missing return back to the departure.
    return AuPlusTardPassage(depart, debutSuivante - kSecondePassage) && AuPlusTardPassage(debutPlace, std::max(retour - kSecondePassage, depart));
}

bool PassageInfirmerieChevauchement(uint32_t eleve, uint32_t sauf, double bas, double haut) {
    for (uint32_t n : PassagesInfirmerieDeLEleve(eleve)) {
        if (n == sauf) continue;
        const auto r = LireEnregistrement<PassageInfirmerie>(n);
        // Both comparisons are strict, so visits that only touch do not overlap: one ending at
        // 10:30 is compatible with a range starting at 10:30. A visit without return conflicts
        // only if its departure lies strictly inside the range.
        if (r && r->HeureDepart < haut && FinPassageLu(*r) > bas) return true;
    }
    return false;
}

bool PassageInfirmerieDepartPossible(double ancien, double nouveau) {
    if (!T_Passage() || PassageInfirmerieNumeroCourant() == 0) return false;
    const PassageInfirmerie& r = C_Passage();
    const uint32_t n = PassageInfirmerieNumeroCourant();
    if (nouveau == ancien) return true;
    // Moving the departure later within a visit that has a return only shortens it, so no other
    // visit needs checking. In the remaining cases just the stretch between the old and new times
    // is tested: moving 10:00 to 9:30 is refused if another visit runs from 9:00 to 9:40.
    if (nouveau > ancien && r.HeureRetour > 0) return nouveau <= r.HeureRetour;
    return nouveau > ancien ? !PassageInfirmerieChevauchement(r.Eleve, n, ancien, nouveau)
                            : !PassageInfirmerieChevauchement(r.Eleve, n, nouveau, ancien);
}

bool PassageInfirmerieRetourPossible(double ancien, double nouveau) {
    if (!T_Passage() || PassageInfirmerieNumeroCourant() == 0) return false;
    const PassageInfirmerie& r = C_Passage();
    // 0 removes the return and is accepted, which is why it must be tested before the comparison
    // with the departure.
    if (nouveau == 0 || nouveau == ancien) return true;
    // a return before the departure would make a visit of negative length
    if (nouveau < r.HeureDepart) return false;
    if (nouveau < ancien) return true;
    // Only the added time is tested. With no previous return it starts at the departure: leaving
    // at 10:00 and entering 10:40 is refused if the pupil has another visit at 10:20.
    return !PassageInfirmerieChevauchement(r.Eleve, PassageInfirmerieNumeroCourant(), ancien == 0 ? r.HeureDepart : ancien, nouveau);
}

uint32_t EleveCompterPassagesInfirmerie(double debut, double fin) {
    uint32_t n = 0;
    for (uint32_t p : PassagesInfirmerieDeLEleve(EleveCourantPassage())) {
        const auto r = LireEnregistrement<PassageInfirmerie>(p);
        // A visit that runs past the end is not counted: left at 10:00 and back at 12:00, it is
        // left out when `fin` is 11:00.
        if (r && r->HeureDepart >= debut && (r->HeureRetour > 0 ? r->HeureRetour <= fin : r->HeureDepart <= fin)) ++n;
    }
    return n;
}

bool EleveTrouverPassageInfirmerieAPlace(uint32_t place) {
    const uint32_t n = PassageAPlace(EleveCourantPassage(), place);
    // The table moves only when a visit is found; otherwise its position is unchanged.
    return n != 0 && StockageAllerAuRecord(T_Passage(), n);
}

bool ElevesOntPassageInfirmerieAPlace(const LongSet& eleves, uint32_t place) {
    // The set is numbered from 1, and its order decides whose visit becomes current when several
    // pupils have one.
    for (uint32_t i = 1; i <= eleves.Nombre; ++i)
        if (const uint32_t n = PassageAPlace(eleves[i], place)) return StockageAllerAuRecord(T_Passage(), n);
    return false;
}

void PassagesInfirmerieBornes(double& premiere, double& derniere) {
    // Starts above any real date so that the first visit replaces it. A caller can recognise an
    // empty table by `premiere` being greater than `derniere`.
    premiere = 9223372036854775808.0;
    derniere = 0;
    for (uint32_t n : TousPassagesInfirmerie()) {
        const auto r = LireEnregistrement<PassageInfirmerie>(n);
        if (!r) continue;
        premiere = std::min(premiere, r->HeureDepart);
        // a visit not back yet still dates its departure
        derniere = std::max(derniere, FinPassageLu(*r));
    }
}

bool DatesPassageInfirmerieCourant(double& debut, double& fin) {
    if (PassageInfirmerieNumeroCourant() == 0) return false;
    // The whole part of a date-time is its day: 45000.75 gives 45000. The outputs are left
    // untouched when the result is False.
    debut = std::floor(C_Passage().HeureDepart);
    fin = std::floor(FinPassageLu(C_Passage()));
    return true;
}

uint32_t PassageInfirmerieCours() {
    if (PassageInfirmerieNumeroCourant() == 0) return 0;
    // Needed only as an argument of the search; its value is not used afterwards.
    int32_t decalage = 0;
    return TrouverCoursEleveAPlaceAbsolue(C_Passage().Eleve, ConvertirDateHeureEnPlace(C_Passage().HeureDepart), decalage);
}

namespace {
// The planned course of the walk covering the place of the week in that week gives its subject.
struct MatierePlanifiee {
    int32_t PlaceSemaine = 0, Semaine = 0;
    uint32_t Matiere = 0;
    bool operator()() {
        const Cours& c = CoursCourant();
        // The end is exclusive: a course at place 10 lasting 2 covers places 10 and 11, not 12.
        // Answering true ends the walk with Matiere set.
        if (PlaceSemaine < int32_t(c.Place) || PlaceSemaine >= int32_t(c.Place + c.Duree) || !c.Semaines.Contient(Semaine)) return false;
        Matiere = c.Matiere;
        return true;
    }
};
} // namespace

uint32_t PassageInfirmerieMatiere() {
    if (PassageInfirmerieNumeroCourant() == 0) return 0;
    const PassageInfirmerie r = C_Passage();
    MatierePlanifiee m;
    bool ouvre = false;
    m.PlaceSemaine = ConvertirPlaceEnPlaceSemaine(ConvertirDateHeureEnPlace(r.HeureDepart), m.Semaine, ouvre);
    // Outside the opening times or weeks 1 to 55 there is no planned course to look for, so the
    // walks are not started.
    if (!ouvre || m.Semaine < 1 || m.Semaine > 55 || !UniteEleves().Table()) return 0;
    // Refers to `m` instead of holding a copy, so the subject found by the walk is the one
    // returned below.
    const ActionCours couvre = [&m] { return m(); };
    for (uint32_t classe : ClassesDeLEleveEntreDates(r.Eleve, -1e300, 1e300))
        if (ParcourirCoursDeClasse(classe, couvre)) return m.Matiere;
    // The group walk takes its pupil from the pupils table's current record, so the table is moved
    // to the visit's pupil and put back on return.
    TPositionSauvee eleve(UniteEleves().Table());
    if (!StockageAllerAuRecord(UniteEleves().Table(), r.Eleve)) return 0;
    // The callback is a plain function that cannot capture, so the action travels through the
    // untyped pointer. The const_cast only fits that parameter, and the function restores the
    // const. If no group matches, Matiere is still 0.
    EleveParcourirGroupes(
        [](void* p) { return ParcourirCoursDeGroupe(RelationGroupeEleveCourante().Groupe, *static_cast<const ActionCours*>(p)); },
        const_cast<ActionCours*>(&couvre), false, -1e300, 1e300);
    return m.Matiere;
}

std::string PassageInfirmerieLibelle() {
    if (PassageInfirmerieNumeroCourant() == 0) return std::string();
    const PassageInfirmerie& r = C_Passage();
    return TraduireCle("TvlPassageInfirmerieLe") + FormaterDateHeure("dd/mm", r.HeureDepart) + PassageInfirmerieTexteHoraires(r.HeureDepart, r.HeureRetour);
}

std::string PassageInfirmerieTexteHoraires(double depart, double retour) {
    if (retour > 0) return TraduireCle("TvlPassageInfirmerieDe") + HeurePassage(depart) + TraduireCle("TvlPassageInfirmerieA") + HeurePassage(retour);
    return TraduireCle("TvlPassageInfirmerieA") + HeurePassage(depart);
}

std::string PassageInfirmerieTexteDuree() {
    if (PassageInfirmerieNumeroCourant() == 0) return "?";
    return PassageInfirmerieTexteDureeEntre(C_Passage().HeureDepart, C_Passage().HeureRetour);
}

std::string PassageInfirmerieTexteDureeEntre(double depart, double retour) {
    if (retour <= 0) return "?";
    std::string texte;
    // "35min" under the hour, "1h05" beyond, as the visit lists show a time
    FormaterHeureMinute(texte, retour - depart);
    return texte;
}

void InitialiserPassagesInfirmerie() {
    ConstruireUnite(UnitePassage_, DescriptionPassagesInfirmerie());
    // The decoder and coder use this neighbour to translate pupils, so it must be set before any
    // visit is read or written.
    ElevesPassage_ = VoisineParTag(".ELE");
}

void FinaliserPassagesInfirmerie() {
    // The verifier goes first because its check dereferences the unit destroyed next.
    VerificateurPassage_.reset();
    UnitePassage_.reset();
}

} // namespace tvl
