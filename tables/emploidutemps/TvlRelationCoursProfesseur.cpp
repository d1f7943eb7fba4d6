/*
 * Keeps the course-teacher links in memory as pairs of record numbers and answers questions from
 * either end. Loading turns the idents on disk into record numbers of the neighbouring course and
 * teacher tables, and saving turns them back. Nearly all queries by course or teacher rest on one
 * index walk, which collects link numbers before the other ends are read, so callers work on a
 * finished list and not on a moving cursor. Searches write their key into the table's single
 * current-record buffer, so code that needs the current link afterwards must save the position
 * first. Initialisation must come before any use, and finalisation takes the deletion veto away
 * before the table goes.
 */
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "foundation/ComparateursCles.h"
#include "foundation/Erreurs.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "recordstore/VerificateurNetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EtatBase.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/OrdresTables.h"
#include "tables/Referentiels.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TVerificateurRelationCoursProfesseur, TVerificateurNetQa)

namespace {

constexpr int kNumeroTableRelationCoursProfesseur = 67;
constexpr int kEmplacementCompteurRelationCoursProfesseur = 69;
// The two pair indexes hold the same fields in opposite order, so that either end can be the
// leading key part. LiensDepuis picks the field to compare from the index number, so a new index
// needs its own case there.
constexpr uint32_t kIndexCoursProfesseur = 2, kIndexProfesseurCours = 3, kIndexCleRelationCoursProfesseur = 4;

std::unique_ptr<TUniteTable> UniteRelationCoursProfesseur_;
std::unique_ptr<TVerificateurRelationCoursProfesseur> VerificateurRelationCoursProfesseur_;
// Filled at initialisation; decoding, coding and the existence checks all go through them.
TableVoisine CoursRelationCoursProfesseur_, ProfesseursRelationCoursProfesseur_;

TTableStockage* T_RelationCoursProfesseur() { return UniteRelationCoursProfesseur_ ? UniteRelationCoursProfesseur_->Table() : nullptr; }
// Dereferences the unit without a test, so callers check T_RelationCoursProfesseur first. The
// reference is to the shared buffer, whose content changes with each cursor move.
RelationCoursProfesseur& C_RelationCoursProfesseur() { return Courant<RelationCoursProfesseur>(*UniteRelationCoursProfesseur_); }
// 0 means no current link, and also no table, so one test against 0 covers both.
uint32_t NumeroRelationCoursProfesseur() { return T_RelationCoursProfesseur() ? StockageNumeroRecordCourant(T_RelationCoursProfesseur()) : 0; }

// An ident that the neighbouring table does not know reads as 0, so courses and teachers must be
// loaded before the links. The link is still accepted here; dropping it is left to
// EcarterRelationCoursProfesseur and reporting it to the verifier.
bool DecoderRelationCoursProfesseur(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationCoursProfesseur*>(m);
    r.Ident = LireU32(d);
    r.Cours = NumeroDepuisIdentLu(CoursRelationCoursProfesseur_, LireU32(d + 4));
    r.Professeur = NumeroDepuisIdentLu(ProfesseursRelationCoursProfesseur_, LireU32(d + 8));
    return true;
}

// Writes three 4-byte values at offsets 0, 4 and 8, which make the 12 bytes on disk. CleFichier
// exists only in the 16-byte memory record.
void CoderRelationCoursProfesseur(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationCoursProfesseur*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(CoursRelationCoursProfesseur_, r.Cours), d + 4);
    EcrireU32(IdentPourDisque(ProfesseursRelationCoursProfesseur_, r.Professeur), d + 8);
}

void DefinirIndexRelationCoursProfesseur(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationCoursProfesseur>(t);
    StockageDefinirIndex(t, kIndexCoursProfesseur, 2, true);
    StockageDefinirPartieCle(t, kIndexCoursProfesseur, 1, &b.Cours, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCoursProfesseur, 2, &b.Professeur, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexProfesseurCours, 2, false);
    StockageDefinirPartieCle(t, kIndexProfesseurCours, 1, &b.Professeur, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexProfesseurCours, 2, &b.Cours, 4, ComparerCardinal);
}

// Two links that lost the same course (or teacher) read as the same pair: the second is not kept,
// so that the base still opens; the verifier reports the first. A teacher's marks file read back
// links nothing to a course or a teacher this base does not have.
bool EcarterRelationCoursProfesseur(const void* m, uint32_t, uint32_t) {
    // True drops the record being read. For example, two links of teacher 4 whose different
    // courses are both missing each read as (0, 4): the first finds no such pair and stays, the
    // second finds it and is dropped.
    const auto& r = *static_cast<const RelationCoursProfesseur*>(m);
    if (ModeTransfert && (r.Cours == 0 || r.Professeur == 0)) return true;
    // The search below overwrites the key fields and moves the cursor, so the position is saved
    // around it.
    TPositionSauvee position(T_RelationCoursProfesseur());
    return TrouverRelationCoursProfesseur(r.Cours, r.Professeur);
}

void DeclarerRelationCoursProfesseur(int32_t indexRegistre) {
    // The old verifier is destroyed before the new one is built; with the assignment alone, both
    // would exist for a moment.
    VerificateurRelationCoursProfesseur_.reset();
    VerificateurRelationCoursProfesseur_ = std::make_unique<TVerificateurRelationCoursProfesseur>(indexRegistre);
}

// The links met on an index from (premier, 0) while the first key part stays premier; cursor kept.
std::vector<uint32_t> LiensDepuis(uint32_t index, uint32_t premier) {
    std::vector<uint32_t> v;
    // 0 is the value of a lost reference, not a course or a teacher, so it never lists the links
    // that lost that end.
    if (!T_RelationCoursProfesseur() || premier == 0) return v;
    TPositionSauvee position(T_RelationCoursProfesseur());
    auto& b = C_RelationCoursProfesseur();
    // Clearing the buffer leaves the second key part at 0, the lowest value, so the search starts
    // ahead of all links of premier.
    std::memset(&b, 0, sizeof b);
    (index == kIndexCoursProfesseur ? b.Cours : b.Professeur) = premier;
    StockageChercherCle(T_RelationCoursProfesseur(), index);
    // The buffer follows the cursor, so the first key part is tested again on each link. With
    // links (5, 2), (5, 9) and (6, 1) and premier 5, the walk takes the first two and stops on the
    // third.
    for (bool ok = StockageStatut > 0; ok && (index == kIndexCoursProfesseur ? b.Cours : b.Professeur) == premier;
         ok = StockageAllerAuSuivant(T_RelationCoursProfesseur(), index))
        v.push_back(NumeroRelationCoursProfesseur());
    return v;
}

// The other end of each link of the list, in the list's order.
std::vector<uint32_t> Extremites(const std::vector<uint32_t>& liens, bool professeurs) {
    std::vector<uint32_t> v;
    // A link that can no longer be read is passed over, so the result may be shorter than the
    // list. A lost end is still returned as 0.
    for (uint32_t n : liens)
        if (auto r = LireEnregistrement<RelationCoursProfesseur>(n)) v.push_back(professeurs ? r->Professeur : r->Cours);
    return v;
}

// The list is complete before the first callback, so the walk does not depend on the link cursor.
// The break still passes through the restoring of the neighbour's position. False means that no
// callback asked to stop, which includes an empty list.
bool Parcourir(const std::vector<uint32_t>& liste, TableVoisine& table, RappelRelationCoursProfesseur rappel, void* donnees) {
    if (table.SauverPosition) table.SauverPosition();
    bool fin = false;
    for (uint32_t n : liste) {
        if (!table.AllerA || !table.AllerA(n)) continue;
        if ((fin = rappel(donnees))) break;
    }
    if (table.RestaurerPosition) table.RestaurerPosition();
    return fin;
}

} // namespace

// The course is tested first, so a link that lost both ends is reported for its course only. The
// loss text heads the error only when the caller passes none; the description is attached in
// either case.
bool TVerificateurRelationCoursProfesseur::VerifierArticle(TErreur*& erreur) {
    const RelationCoursProfesseur r = C_RelationCoursProfesseur();
    const char* perte = nullptr;
    // A course or teacher read as none (its ident found nowhere) is a lost reference too.
    if (!CoursRelationCoursProfesseur_.Existe(r.Cours)) perte = "V\xE9rification RelationCoursProfesseur : Perte r\xE9" "f\xE9rence cours";
    else if (!ProfesseursRelationCoursProfesseur_.Existe(r.Professeur))
        perte = "V\xE9rification RelationCoursProfesseur : Perte r\xE9" "f\xE9rence professeur";
    if (!perte) return true;
    // NoCours and NoProf are record numbers, not idents. A link with ident 12 and teacher 7 whose
    // course was lost gives "IdentRelation = 12;NoCours = 0;NoProf = 7;".
    const std::string description = "IdentRelation = " + std::to_string(r.Ident) + ";" + "NoCours = " + std::to_string(r.Cours) + ";" +
                                    "NoProf = " + std::to_string(r.Professeur) + ";";
    if (!erreur) erreur = new TErreur(perte);
    (new TErreur(description))->RattacherA(erreur);
    return false;
}

TVL_DEFINIR_UNITE(RelationCoursProfesseur, RelationsCoursProfesseur, RelationCoursProfesseurCourante, *UniteRelationCoursProfesseur_)

uint32_t RelationsCoursProfesseurNombre() { return T_RelationCoursProfesseur() ? UniteRelationCoursProfesseur_->Compter() : 0; }
uint32_t RelationsCoursProfesseurTailleDisque(uint32_t nombre) { return nombre * kTailleRelationCoursProfesseur; }

bool RelationCoursProfesseurTrouverParIdent(uint32_t ident) { return T_RelationCoursProfesseur() && UniteRelationCoursProfesseur_->TrouverParIdent(ident); }

uint32_t RelationCoursProfesseurLireIdent(uint32_t numero) {
    const auto r = T_RelationCoursProfesseur() ? LireEnregistrement<RelationCoursProfesseur>(numero) : std::nullopt;
    return r ? r->Ident : 0;
}

// Moves the cursor and overwrites the course and teacher in the buffer, so the current link must
// not be relied on after the call.
bool TrouverRelationCoursProfesseur(uint32_t cours, uint32_t professeur) {
    if (!T_RelationCoursProfesseur()) return false;
    C_RelationCoursProfesseur().Cours = cours;
    C_RelationCoursProfesseur().Professeur = professeur;
    return UniteRelationCoursProfesseur_->Chercher(kIndexCoursProfesseur);
}

// Course 0 is refused only in a named teacher's mode; otherwise the answer is True without looking
// at the course.
bool CoursPermisAuProfesseurConnecte(uint32_t cours) {
    if (!ProfesseurIndividuelConnecte()) return true;
    return cours != 0 && EstProfesseurDuCoursDonne(ProfesseurConnecte, cours);
}

// Only the existence of both ends is tested here; the refusal of a pair already linked comes from
// the unit's Creer.
bool CreerRelationCoursProfesseur(uint32_t cours, uint32_t professeur) {
    if (!T_RelationCoursProfesseur() || !CoursRelationCoursProfesseur_.Existe(cours) ||
        !ProfesseursRelationCoursProfesseur_.Existe(professeur))
        return false;
    RelationCoursProfesseur r{};
    r.Cours = cours;
    r.Professeur = professeur;
    return UniteRelationCoursProfesseur_->Creer(&r, CM_CREER_RELATION_COURS_PROFESSEUR);
}

// Needs a current link. The ends in r are passed on without the existence tests made at creation.
bool ModifierRelationCoursProfesseur(const RelationCoursProfesseur& r) {
    return T_RelationCoursProfesseur() && NumeroRelationCoursProfesseur() != 0 &&
           UniteRelationCoursProfesseur_->Modifier(&r, CM_MODIFIER_RELATION_COURS_PROFESSEUR);
}

void SupprimerRelationCoursProfesseurCourante() {
    if (NumeroRelationCoursProfesseur() != 0) SupprimerCourantJournalise(*UniteRelationCoursProfesseur_);
}

std::vector<uint32_t> ListerProfesseursDuCours(uint32_t cours) {
    std::vector<uint32_t> v = Extremites(LiensDepuis(kIndexCoursProfesseur, cours), true);
    // Links whose teacher was lost give 0, which is no teacher: ends 0, 4 and 9 become 4 and 9.
    // The sort order is relied on by the binary search, the first-teacher query and the comparison
    // of two courses.
    v.erase(std::remove(v.begin(), v.end(), 0u), v.end());
    std::sort(v.begin(), v.end());
    return v;
}

// Keeps the links whose teacher was lost, which ListerProfesseursDuCours leaves out, so this list
// can be the longer one.
std::vector<uint32_t> RelationsDuCours(uint32_t cours) { return LiensDepuis(kIndexCoursProfesseur, cours); }

std::vector<uint32_t> ListerCoursDuProfesseur(uint32_t professeur) {
    std::vector<uint32_t> v = Extremites(LiensDepuis(kIndexProfesseurCours, professeur), false);
    v.erase(std::remove(v.begin(), v.end(), 0u), v.end());
    std::sort(v.begin(), v.end());
    return v;
}

bool EstProfesseurDuCoursDonne(uint32_t professeur, uint32_t cours) {
    if (professeur == 0 || cours == 0) return false;
    const std::vector<uint32_t> v = ListerProfesseursDuCours(cours);
    return std::binary_search(v.begin(), v.end(), professeur);
}

uint32_t LirePremierProfesseurCours(uint32_t cours) {
    const std::vector<uint32_t> v = ListerProfesseursDuCours(cours);
    return v.empty() ? 0 : v.front();
}

uint32_t NombreProfesseursDuCoursDonne(uint32_t cours) { return static_cast<uint32_t>(ListerProfesseursDuCours(cours).size()); }
uint32_t NombreCoursDuProfesseurDonne(uint32_t professeur) { return static_cast<uint32_t>(ListerCoursDuProfesseur(professeur).size()); }

// Tests links, not courses found. A teacher whose only link lost its course still answers True,
// while NombreCoursDuProfesseurDonne gives 0 for him.
bool ProfesseurARelationsCours(uint32_t professeur) { return !LiensDepuis(kIndexProfesseurCours, professeur).empty(); }

// Two existing courses without teachers compare as identical, since both lists are empty.
bool ProfesseursIdentiques(uint32_t cours1, uint32_t cours2) {
    if (cours1 == 0 || cours2 == 0) return false;
    return ListerProfesseursDuCours(cours1) == ListerProfesseursDuCours(cours2);
}

bool CoursAUnProfesseurParmi(uint32_t cours, const std::vector<uint32_t>& professeurs) {
    for (uint32_t p : ListerProfesseursDuCours(cours))
        if (std::find(professeurs.begin(), professeurs.end(), p) != professeurs.end()) return true;
    return false;
}

// Zeros are not removed from the list here; Parcourir skips whatever number the teachers' table
// cannot go to.
bool ParcourirProfesseursDuCours(uint32_t cours, RappelRelationCoursProfesseur rappel, void* donnees) {
    return Parcourir(Extremites(LiensDepuis(kIndexCoursProfesseur, cours), true), ProfesseursRelationCoursProfesseur_, rappel, donnees);
}

bool ParcourirCoursDuProfesseur(uint32_t professeur, RappelRelationCoursProfesseur rappel, void* donnees) {
    return Parcourir(Extremites(LiensDepuis(kIndexProfesseurCours, professeur), false), CoursRelationCoursProfesseur_, rappel, donnees);
}

DescriptionTable DescriptionRelationsCoursProfesseur() {
    DescriptionTable d;
    DecrireEnregistrement<RelationCoursProfesseur>(d);
    d.Tag = ".RCP";
    d.NumeroTable = kNumeroTableRelationCoursProfesseur;
    d.EmplacementCompteur = kEmplacementCompteurRelationCoursProfesseur;
    // The same byte appears in the command constants of the header, 0x80470100 and 0x80470200, so
    // they must change together.
    d.OctetCommande = 0x47;
    d.TailleDisque = kTailleRelationCoursProfesseur;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleRelationCoursProfesseur, DecoderRelationCoursProfesseur}};
    d.Coder = CoderRelationCoursProfesseur;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexRelationCoursProfesseur;
    d.IndexCleFichier = kIndexCleRelationCoursProfesseur;
    d.ApresDeclaration = DeclarerRelationCoursProfesseur;
    d.Ecarter = EcarterRelationCoursProfesseur;
    return d;
}

namespace {
// Subscribing and unsubscribing use this same key; if they differed, the veto would outlive the
// table.
constexpr const char* kAbonneProfesseursDesCours = "ProfesseursDesCours";
} // namespace

void InitialiserRelationsCoursProfesseur() {
    ConstruireUnite(UniteRelationCoursProfesseur_, DescriptionRelationsCoursProfesseur());
    CoursRelationCoursProfesseur_ = VoisineParTag(".COU");
    ProfesseursRelationCoursProfesseur_ = VoisineParTag(".PRO");
    // No course may name a deleted teacher: his links keep him.
    EvenementsDe(".PRO").AbonnerVeto(kAbonneProfesseursDesCours, [](uint32_t professeur) -> std::optional<std::string> {
        // The presence of a value is what refuses the deletion; nullopt lets it go on.
        if (ProfesseurARelationsCours(professeur)) return std::string();
        return std::nullopt;
    });
}

void FinaliserRelationsCoursProfesseur() {
    EvenementsEnregistrements.Desabonner(kAbonneProfesseursDesCours);
    // The verifier goes before the unit, because it reads the current link through it without
    // testing for null.
    VerificateurRelationCoursProfesseur_.reset();
    UniteRelationCoursProfesseur_.reset();
}

} // namespace tvl
