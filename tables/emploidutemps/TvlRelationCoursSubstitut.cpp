/*
 * Keeps the links from a normal course to the course that replaces it, each with the weeks it
 * applies to. Both ends are courses, so a single neighbouring table serves to decode, code and
 * check them. Queries by course share one index walk, which starts from either end, filters on
 * weeks and runs an action with the cursor on each matching link. That walk saves and restores the
 * link position, while a direct search for a pair moves it. Unlike the course-teacher verifier,
 * the one here deletes a link that lost an end.
 */
#include "tables/emploidutemps/TvlRelationCoursSubstitut.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/ComparateursCles.h"
#include "foundation/Erreurs.h"
#include "recordstore/NetQa.h"
#include "recordstore/VerificateurNetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EtatBase.h"
#include "tables/OrdresTables.h"
#include "tables/ShortString.h"
#include "tables/emploidutemps/SemainesCours.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TVerificateurRelationCoursSubstitut, TVerificateurNetQa)

namespace {

constexpr int kNumeroTableRelationCoursSubstitut = 68;
constexpr int kEmplacementCompteurRelationCoursSubstitut = 70;
// The file key's index is 2 here but 4 for the course-teacher links, so the numbers cannot be
// carried from one table to the other.
constexpr uint32_t kIndexCleRelationCoursSubstitut = 2, kIndexNormalSubstitut = 3, kIndexSubstitutNormal = 4;

std::unique_ptr<TUniteTable> UniteRelationCoursSubstitut_;
std::unique_ptr<TVerificateurRelationCoursSubstitut> VerificateurRelationCoursSubstitut_;
TableVoisine CoursRelationCoursSubstitut_;

TTableStockage* T_RelationCoursSubstitut() { return UniteRelationCoursSubstitut_ ? UniteRelationCoursSubstitut_->Table() : nullptr; }
// Needs the unit to exist; the reference is to the shared buffer and shows whichever link the
// cursor is on.
RelationCoursSubstitut& C_RelationCoursSubstitut() { return Courant<RelationCoursSubstitut>(*UniteRelationCoursSubstitut_); }

// A course ident found nowhere reads as 0 and the link is still accepted, so the courses must be
// loaded before the links. The weeks are 7 raw bytes, at offsets 12 to 18.
bool DecoderRelationCoursSubstitut(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationCoursSubstitut*>(m);
    r.Ident = LireU32(d);
    r.CoursNormal = NumeroDepuisIdentLu(CoursRelationCoursSubstitut_, LireU32(d + 4));
    r.CoursSubstitut = NumeroDepuisIdentLu(CoursRelationCoursSubstitut_, LireU32(d + 8));
    std::memcpy(r.Semaines.Octets, d + 12, 7);
    return true;
}

void CoderRelationCoursSubstitut(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationCoursSubstitut*>(m);
    // The fields fill 19 bytes (three times 4, then 7); clearing first makes any byte after them 0
    // instead of leftover memory.
    std::memset(d, 0, kTailleRelationCoursSubstitut);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(CoursRelationCoursSubstitut_, r.CoursNormal), d + 4);
    EcrireU32(IdentPourDisque(CoursRelationCoursSubstitut_, r.CoursSubstitut), d + 8);
    std::memcpy(d + 12, r.Semaines.Octets, 7);
}

// The weeks are in neither key, so a pair of courses has one link whatever its weeks.
void DefinirIndexRelationCoursSubstitut(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationCoursSubstitut>(t);
    StockageDefinirIndex(t, kIndexNormalSubstitut, 2, true);
    StockageDefinirPartieCle(t, kIndexNormalSubstitut, 1, &b.CoursNormal, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexNormalSubstitut, 2, &b.CoursSubstitut, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexSubstitutNormal, 2, false);
    StockageDefinirPartieCle(t, kIndexSubstitutNormal, 1, &b.CoursSubstitut, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexSubstitutNormal, 2, &b.CoursNormal, 4, ComparerCardinal);
}

// Two links that lost the same course may read as the same pair: the second is not kept, so that the
// base still opens; the verifier deals with the first.
bool EcarterRelationCoursSubstitut(const void* m, uint32_t, uint32_t) {
    const auto& r = *static_cast<const RelationCoursSubstitut*>(m);
    // The search writes its key into the shared buffer and moves the cursor, hence the saved
    // position. Only the pair is compared: a second link with the same courses is dropped even if
    // its weeks differ.
    TPositionSauvee position(T_RelationCoursSubstitut());
    return RelationCoursSubstitutTrouver(r.CoursNormal, r.CoursSubstitut);
}

void DeclarerRelationCoursSubstitut(int32_t indexRegistre) {
    // Destroys the old verifier first, so that two are never alive together.
    VerificateurRelationCoursSubstitut_.reset();
    VerificateurRelationCoursSubstitut_ = std::make_unique<TVerificateurRelationCoursSubstitut>(indexRegistre);
}

// The links of one end (normal on index 3, substitute on index 4), weeks meeting, until the action
// answers True.
template <class Action>
bool DUneExtremite(uint32_t index, uint32_t cours, const TypeDomaineHebdomadaire& semaines, Action action) {
    // 0 marks a lost course, so links that lost this end cannot be reached by asking for course 0.
    if (!T_RelationCoursSubstitut() || cours == 0) return false;
    TPositionSauvee position(T_RelationCoursSubstitut());
    auto& b = C_RelationCoursSubstitut();
    // The other end is set to 0, the lowest value, so that the walk begins at the first link of
    // the course.
    b.CoursNormal = index == kIndexNormalSubstitut ? cours : 0;
    b.CoursSubstitut = index == kIndexNormalSubstitut ? 0 : cours;
    const auto extremite = [&] { return index == kIndexNormalSubstitut ? b.CoursNormal : b.CoursSubstitut; };
    // The first condition bounds the walk to the course, the second only passes over links. For
    // normal course 5 with substitutes 8 (weeks 1 to 10) and 9 (weeks 20 to 30), asking for week
    // 25 skips the first and runs the action on the second. Both conditions read the buffer, which
    // follows the cursor.
    return ParcourirIndex(T_RelationCoursSubstitut(), index, true, false, [&] { return extremite() == cours; },
                          [&] { return SemainesSeRencontrent(b.Semaines, semaines); }, action);
}

// Puts the course table on the substitute for the callback, then back where it was. The callback's
// answer is returned unchanged, since it decides whether the walk stops.
bool SurLeSubstitut(RappelRelationCoursSubstitut rappel, void* donnees) {
    if (CoursRelationCoursSubstitut_.SauverPosition) CoursRelationCoursSubstitut_.SauverPosition();
    if (CoursRelationCoursSubstitut_.AllerA) CoursRelationCoursSubstitut_.AllerA(C_RelationCoursSubstitut().CoursSubstitut);
    const bool fin = rappel(donnees);
    if (CoursRelationCoursSubstitut_.RestaurerPosition) CoursRelationCoursSubstitut_.RestaurerPosition();
    return fin;
}

} // namespace

// The normal course is tested first, so a link that lost both ends is reported for that one only.
bool TVerificateurRelationCoursSubstitut::VerifierArticle(TErreur*& erreur) {
    const char* perte = nullptr;
    if (!CoursRelationCoursSubstitut_.Existe(C_RelationCoursSubstitut().CoursNormal))
        perte = "V\xE9rification RelationCoursSubstitut : Perte r\xE9" "f\xE9rence CoursNormal";
    else if (!CoursRelationCoursSubstitut_.Existe(C_RelationCoursSubstitut().CoursSubstitut))
        perte = "V\xE9rification RelationCoursSubstitut : Perte r\xE9" "f\xE9rence CoursSubstitut";
    if (!perte) return true;
    if (!erreur) erreur = new TErreur(perte);
    (new TErreur(RelationCoursSubstitutDecrire()))->RattacherA(erreur);
    // The deletion comes after the description, which is read from the current link and could not
    // be built once it is gone.
    SupprimerRelationCoursSubstitutCourante();
    return false;
}

DescriptionTable DescriptionRelationsCoursSubstitut() {
    DescriptionTable d;
    DecrireEnregistrement<RelationCoursSubstitut>(d);
    d.Tag = ".RCR";
    d.NumeroTable = kNumeroTableRelationCoursSubstitut;
    d.EmplacementCompteur = kEmplacementCompteurRelationCoursSubstitut;
    d.TailleDisque = kTailleRelationCoursSubstitut;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleRelationCoursSubstitut, DecoderRelationCoursSubstitut}};
    d.Coder = CoderRelationCoursSubstitut;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexRelationCoursSubstitut;
    // Index 2 is the file key's, while DefinirIndexRelationCoursSubstitut sets up 3 and 4;
    // NombreIndex has to cover the highest of these numbers.
    d.IndexCleFichier = kIndexCleRelationCoursSubstitut;
    d.ApresDeclaration = DeclarerRelationCoursSubstitut;
    d.Ecarter = EcarterRelationCoursSubstitut;
    return d;
}

TVL_DEFINIR_UNITE(RelationCoursSubstitut, RelationsCoursSubstitut, RelationCoursSubstitutCourante, *UniteRelationCoursSubstitut_)

uint32_t CompterRelationsCoursSubstitut() { return T_RelationCoursSubstitut() ? UniteRelationCoursSubstitut_->Compter() : 0; }
uint32_t RelationsCoursSubstitutTailleDisque(uint32_t nombre) { return nombre * kTailleRelationCoursSubstitut; }

bool RelationCoursSubstitutTrouverParIdent(uint32_t ident) {
    return T_RelationCoursSubstitut() && UniteRelationCoursSubstitut_->TrouverParIdent(ident);
}

uint32_t RelationCoursSubstitutLireIdent(uint32_t numero) {
    const auto r = T_RelationCoursSubstitut() ? LireEnregistrement<RelationCoursSubstitut>(numero) : std::nullopt;
    return r ? r->Ident : 0;
}

// Leaves the cursor moved and the two courses in the buffer overwritten; callers that need the
// current link save the position first.
bool RelationCoursSubstitutTrouver(uint32_t normal, uint32_t substitut) {
    if (!T_RelationCoursSubstitut()) return false;
    C_RelationCoursSubstitut().CoursNormal = normal;
    C_RelationCoursSubstitut().CoursSubstitut = substitut;
    return UniteRelationCoursSubstitut_->Chercher(kIndexNormalSubstitut);
}

bool EstCoursSubstitut(uint32_t cours) { return TrouverCoursNormalDuSubstitut(cours) != 0; }

uint32_t TrouverCoursNormalDuSubstitut(uint32_t cours) {
    uint32_t normal = 0;
    // The action stops at the first link, and the index orders by normal course after the
    // substitute. If course 9 replaces both 12 and 7, the answer is 7. It stays 0 when no link is
    // found.
    DUneExtremite(kIndexSubstitutNormal, cours, SemainesToutes(), [&] {
        normal = C_RelationCoursSubstitut().CoursNormal;
        return true;
    });
    return normal;
}

std::string RelationCoursSubstitutDecrire() {
    // Describes the current link, so the cursor must be on one. The courses appear as record
    // numbers, not idents.
    const RelationCoursSubstitut& r = C_RelationCoursSubstitut();
    return "Ident = " + std::to_string(r.Ident) + ";" + "CoursNormal = " + std::to_string(r.CoursNormal) + ";" +
           "CoursSubstitut = " + std::to_string(r.CoursSubstitut) + ";" + "Domaine = " + TMethodesDomaine::EnTexte(r.Semaines, 52) + ";";
}

void SupprimerRelationCoursSubstitutCourante() {
    // Without a table or a current link nothing is deleted or journalled.
    if (T_RelationCoursSubstitut() && StockageNumeroRecordCourant(T_RelationCoursSubstitut()) != 0)
        SupprimerCourantJournalise(*UniteRelationCoursSubstitut_);
}

bool ParcourirRelationsCoursSubstitut(RappelRelationCoursSubstitut rappel, void* donnees) {
    // Goes through the links with no filter on course or weeks, and does not move the course
    // table.
    return ParcourirNumeros(T_RelationCoursSubstitut(), [&] { return rappel(donnees); });
}

bool ParcourirSubstitutsDeCours(uint32_t normal, RappelRelationCoursSubstitut rappel, void* donnees,
                                const TypeDomaineHebdomadaire& semaines) {
    // During the callback the link table is on the link and the course table on the substitute, so
    // both can be read.
    return DUneExtremite(kIndexNormalSubstitut, normal, semaines, [&] { return SurLeSubstitut(rappel, donnees); });
}

bool ParcourirRemplacementsDeCours(uint32_t substitut, RappelRelationCoursSubstitut rappel, void* donnees,
                                   const TypeDomaineHebdomadaire& semaines) {
    // Only the link table is placed here; a callback that needs the normal course must go to it
    // from the link's CoursNormal.
    return DUneExtremite(kIndexSubstitutNormal, substitut, semaines, [&] { return rappel(donnees); });
}

std::vector<uint32_t> RelationsSubstitutDuCours(uint32_t cours) {
    std::vector<uint32_t> v;
    for (uint32_t index : {kIndexNormalSubstitut, kIndexSubstitutNormal})
        DUneExtremite(index, cours, SemainesToutes(), [&] {
            // Numbers are only gathered during the walk, so the caller can delete the links
            // afterwards without disturbing an index in use.
            v.push_back(StockageNumeroRecordCourant(T_RelationCoursSubstitut()));
            return false;
        });
    // A link with the course at both ends is met on both indexes, and unique removes only
    // neighbouring equals, so the sort must come first. For course 5, links 3 (5, 8), 4 (5, 5) and
    // 6 (2, 5) are gathered as 4, 3, 6, 4 and returned as 3, 4, 6.
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

bool EstCoursRemplaceEnSemaine(uint32_t cours, int32_t semaine) {
    // The action answers True at once, so the result tells whether at least one link of the course
    // meets that week.
    return DUneExtremite(kIndexNormalSubstitut, cours, SemaineSeule(semaine), [] { return true; });
}

void InitialiserRelationsCoursSubstitut() {
    ConstruireUnite(UniteRelationCoursSubstitut_, DescriptionRelationsCoursSubstitut());
    // Must be set before links are read or written, since both ends are translated through this
    // neighbour.
    CoursRelationCoursSubstitut_ = VoisineParTag(".COU");
}

void FinaliserRelationsCoursSubstitut() {
    // The verifier reads and deletes through the unit, so it is released first.
    VerificateurRelationCoursSubstitut_.reset();
    UniteRelationCoursSubstitut_.reset();
}

} // namespace tvl
