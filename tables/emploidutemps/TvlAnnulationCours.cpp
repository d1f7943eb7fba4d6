/*
 * Stores the cancelled weeks of courses and answers whether a course is cancelled in a given week.
 * In memory a record refers to its course and absence by record number, on disk by ident, and the
 * decoding and coding functions translate between the two through the neighbouring tables. Lookups
 * by course go through DuCours, which walks the course and cause index and relies on causes being
 * sorted as signed numbers. InitialiserAnnulationsCours must run first; until then the table
 * pointer is null and most queries answer with an empty result.
 */
#include "tables/emploidutemps/TvlAnnulationCours.h"

#include <climits>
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

TVL_DEFINIR_CLASSE(TVerificateurAnnulationCours, TVerificateurNetQa)

namespace {

constexpr int kNumeroTableAnnulationCours = 145;
constexpr int kEmplacementCompteurAnnulationCours = 140;
constexpr uint32_t kIndexCleAnnulationCours = 2, kIndexCoursCause = 3;

std::unique_ptr<TUniteTable> UniteAnnulationCours_;
std::unique_ptr<TVerificateurAnnulationCours> VerificateurAnnulationCours_;
// Links to the course and absence tables, bound in InitialiserAnnulationsCours and used to
// translate references and to move the absences' cursor.
TableVoisine CoursAnnulationCours_, AbsencesAnnulationCours_;

TTableStockage* T_AnnulationCours() { return UniteAnnulationCours_ ? UniteAnnulationCours_->Table() : nullptr; }
// Dereferences the unit without a test, so callers check T_AnnulationCours() first or run only
// while the unit exists.
AnnulationCours& C_AnnulationCours() { return Courant<AnnulationCours>(*UniteAnnulationCours_); }

// Disk layout: ident at 0, course at 4, cause at 8, seven bytes of weeks at 12.
bool DecoderAnnulationCours(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<AnnulationCours*>(m);
    r.Ident = LireU32(d);
    r.Cours = NumeroDepuisIdentLu(CoursAnnulationCours_, LireU32(d + 4));
    const int32_t cause = static_cast<int32_t>(LireU32(d + 8));
    // Only a positive cause is an absence's ident to translate. Codes such as -1 pass through
    // unchanged, and the coding function must keep the same split.
    r.Cause = cause > 0 ? static_cast<int32_t>(NumeroDepuisIdentLu(AbsencesAnnulationCours_, uint32_t(cause))) : cause;
    std::memcpy(r.Semaines.Octets, d + 12, 7);
    return true;
}

void CoderAnnulationCours(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const AnnulationCours*>(m);
    // The fields fill 19 of the 20 bytes; clearing first gives the last one a fixed value.
    std::memset(d, 0, kTailleAnnulationCours);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(CoursAnnulationCours_, r.Cours), d + 4);
    EcrireU32(r.Cause > 0 ? IdentPourDisque(AbsencesAnnulationCours_, uint32_t(r.Cause)) : static_cast<uint32_t>(r.Cause), d + 8);
    std::memcpy(d + 12, r.Semaines.Octets, 7);
}

void DefinirIndexAnnulationCours(TTableStockage* t) {
    const auto& b = EnregistrementCourant<AnnulationCours>(t);
    StockageDefinirIndex(t, kIndexCoursCause, 2, true);
    StockageDefinirPartieCle(t, kIndexCoursCause, 1, &b.Cours, 4, ComparerCardinal);
    // The signed comparison puts the codes (-2, -1, 0) before the absences. DuCours depends on it:
    // starting from cause 1 skips the codes, starting from INT32_MIN includes them.
    StockageDefinirPartieCle(t, kIndexCoursCause, 2, &b.Cause, 4, ComparerEntier);
}

// Two cancellations that lost their course (or their absence) may read as the same pair: the second
// is not kept, so that the base still opens; the verifier deals with the first.
bool EcarterAnnulationCours(const void* m, uint32_t, uint32_t) {
    const auto& r = *static_cast<const AnnulationCours*>(m);
    // AnnulationCoursTrouver writes its key into the current record and moves the cursor, so the
    // position is saved around it.
    TPositionSauvee position(T_AnnulationCours());
    return AnnulationCoursTrouver(r.Cours, r.Cause);
}

void DeclarerAnnulationCours(int32_t indexRegistre) {
    // The old verifier is destroyed before the new one is built; a plain assignment would have
    // both alive for a moment.
    VerificateurAnnulationCours_.reset();
    VerificateurAnnulationCours_ = std::make_unique<TVerificateurAnnulationCours>(indexRegistre);
}

// The cancellations of the course from the cause given on, weeks meeting, until the action answers True.
template <class Action>
bool DuCours(uint32_t cours, int32_t depuis, const TypeDomaineHebdomadaire& semaines, Action action) {
    // Course 0 means no course, so records that lost theirs are never returned as the
    // cancellations of a course.
    if (!T_AnnulationCours() || cours == 0) return false;
    TPositionSauvee position(T_AnnulationCours());
    // The current record doubles as the search key, which is why the position is saved just
    // before. The walk starts at this course and cause and ends at the first record of another
    // course.
    C_AnnulationCours().Cours = cours;
    C_AnnulationCours().Cause = depuis;
    return ParcourirIndex(T_AnnulationCours(), kIndexCoursCause, true, false, [&] { return C_AnnulationCours().Cours == cours; },
                          [&] { return SemainesSeRencontrent(C_AnnulationCours().Semaines, semaines); }, action);
}

} // namespace

bool TVerificateurAnnulationCours::VerifierArticle(TErreur*& erreur) {
    if (CoursAnnulationCours_.Existe(C_AnnulationCours().Cours)) return true;
    // The heading is created only if the caller has no error yet, and the record's description is
    // then attached beneath it. The description has to be taken before the deletion, while the
    // record is still current.
    if (!erreur) erreur = new TErreur("V\xE9rification AnnulationCours : Perte r\xE9" "f\xE9rence Cours");
    (new TErreur(AnnulationCoursDecrire()))->RattacherA(erreur);
    SupprimerAnnulationCoursCourante();
    return false;
}

DescriptionTable DescriptionAnnulationsCours() {
    DescriptionTable d;
    DecrireEnregistrement<AnnulationCours>(d);
    d.Tag = ".ANC";
    d.NumeroTable = kNumeroTableAnnulationCours;
    d.EmplacementCompteur = kEmplacementCompteurAnnulationCours;
    // 20 bytes on disk against 24 in memory: CleFichier is not written.
    d.TailleDisque = kTailleAnnulationCours;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleAnnulationCours, DecoderAnnulationCours}};
    d.Coder = CoderAnnulationCours;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexAnnulationCours;
    d.IndexCleFichier = kIndexCleAnnulationCours;
    d.ApresDeclaration = DeclarerAnnulationCours;
    d.Ecarter = EcarterAnnulationCours;
    return d;
}

TVL_DEFINIR_UNITE(AnnulationCours, AnnulationsCours, AnnulationCoursCourante, *UniteAnnulationCours_)

uint32_t CompterAnnulationsCours() { return T_AnnulationCours() ? UniteAnnulationCours_->Compter() : 0; }
uint32_t AnnulationsCoursTailleDisque(uint32_t nombre) { return nombre * kTailleAnnulationCours; }

bool AnnulationCoursTrouverParIdent(uint32_t ident) { return T_AnnulationCours() && UniteAnnulationCours_->TrouverParIdent(ident); }

uint32_t AnnulationCoursLireIdent(uint32_t numero) {
    const auto r = T_AnnulationCours() ? LireEnregistrement<AnnulationCours>(numero) : std::nullopt;
    return r ? r->Ident : 0;
}

// On success the cursor is on the cancellation found. The key fields of the current record are
// overwritten in either case, so a caller that needs its position must save it.
bool AnnulationCoursTrouver(uint32_t cours, int32_t cause) {
    if (!T_AnnulationCours()) return false;
    C_AnnulationCours().Cours = cours;
    C_AnnulationCours().Cause = cause;
    return UniteAnnulationCours_->Chercher(kIndexCoursCause);
}

uint32_t CauseEnAbsenceProfesseur(int32_t cause) { return cause > 0 ? uint32_t(cause) : 0; }

bool EstAnnulationParAbsence() { return T_AnnulationCours() && C_AnnulationCours().Cause > 0; }

// Describes the record under the cursor and does not test for the table, so the unit must exist.
// Cours and CauseAnnulation are printed as record numbers, not idents.
std::string AnnulationCoursDecrire() {
    const AnnulationCours& r = C_AnnulationCours();
    return "Ident = " + std::to_string(r.Ident) + ";" + "Cours = " + std::to_string(r.Cours) + ";" + "CauseAnnulation = " +
           std::to_string(r.Cause) + ";" + "Domaine = " + TMethodesDomaine::EnTexte(r.Semaines, 52) + ";";
}

void SupprimerAnnulationCoursCourante() {
    // Without a current record there is nothing to journal or delete, and the call does nothing.
    if (T_AnnulationCours() && StockageNumeroRecordCourant(T_AnnulationCours()) != 0) SupprimerCourantJournalise(*UniteAnnulationCours_);
}

bool ParcourirAnnulationsCours(RappelAnnulationCours rappel, void* donnees) {
    return ParcourirNumeros(T_AnnulationCours(), [&] { return rappel(donnees); });
}

bool ParcourirAnnulationsDeCours(uint32_t cours, RappelAnnulationCours rappel, void* donnees, const TypeDomaineHebdomadaire& semaines) {
    // Every code at or below 0 is a cancellation too, -2 included.
    return DuCours(cours, INT32_MIN, semaines, [&] { return rappel(donnees); });
}

bool ParcourirAnnulationsAbsenceDeCours(uint32_t cours, RappelAnnulationCours rappel, void* donnees,
                                        const TypeDomaineHebdomadaire& semaines) {
    // The neighbour's functions may be unset, so each is tested before use. The absences' position
    // is saved once before the walk and restored once after it, whatever the callback answered.
    if (AbsencesAnnulationCours_.SauverPosition) AbsencesAnnulationCours_.SauverPosition();
    const bool fin = DuCours(cours, 1, semaines, [&] {
        // The walk starts at cause 1, so the cause is a valid absence number here and the cast
        // cannot meet a negative code.
        if (AbsencesAnnulationCours_.AllerA) AbsencesAnnulationCours_.AllerA(uint32_t(C_AnnulationCours().Cause));
        return rappel(donnees);
    });
    if (AbsencesAnnulationCours_.RestaurerPosition) AbsencesAnnulationCours_.RestaurerPosition();
    return fin;
}

// Returns the numbers as a separate list, so the caller can change or delete these records without
// disturbing a walk in progress.
std::vector<uint32_t> AnnulationsDuCours(uint32_t cours) {
    std::vector<uint32_t> v;
    DuCours(cours, INT32_MIN, SemainesToutes(), [&] {
        v.push_back(StockageNumeroRecordCourant(T_AnnulationCours()));
        return false;
    });
    return v;
}

bool EstCoursAnnuleParAbsenceProfesseur(uint32_t cours, int32_t semaine) {
    // Starting at cause 1 leaves out the codes. A week outside 0..55 gives an empty set that meets
    // nothing, so the answer is then False.
    return DuCours(cours, 1, SemaineSeule(semaine), [] { return true; });
}

bool EstCoursAnnuleParAbsence(uint32_t cours, int32_t semaine, uint32_t absence) {
    return absence != 0 && DuCours(cours, 1, SemaineSeule(semaine), [&] { return uint32_t(C_AnnulationCours().Cause) == absence; });
}

bool EstCoursAnnuleEnSemaine(uint32_t cours, int32_t semaine) {
    // Starts at the lowest possible cause, so a cancellation by code counts as well as one by
    // absence.
    return DuCours(cours, INT32_MIN, SemaineSeule(semaine), [] { return true; });
}

void InitialiserAnnulationsCours() {
    ConstruireUnite(UniteAnnulationCours_, DescriptionAnnulationsCours());
    CoursAnnulationCours_ = VoisineParTag(".COU");
    AbsencesAnnulationCours_ = VoisineParTag(".ABP");
}

void FinaliserAnnulationsCours() {
    // The verifier goes first because its check reads the current record through the unit.
    VerificateurAnnulationCours_.reset();
    UniteAnnulationCours_.reset();
}

} // namespace tvl
