#pragma once
// The homework notebook's entries: for one course and one set of weeks (one week in practice), a
// title, a category, a content kept as a long text (".TLG") and a publication flag. One entry per
// course and week set; a course's entries are met by their weeks as ComparerDomaines orders them, so
// week 3 before week 10. The work to do (tables/emploidutemps/TvlTravailAFaire.h) hangs on an entry
// and goes with it; the categories (".CCT") are a neighbouring table read by number.
//
// The attached documents hang on an entry through the record events of ".CDC" (their unit sets
// them from its module start):
// - the before-deletion, announced with the entry's record number inside the deletion's bracket,
//   once its work is gone: the documents unit deletes the links of the entry and the documents
//   linked to nothing else;
// - the count of kind kCahierDeTexteDocuments (numero, -inf, +inf): the number of links of the
//   entry, read by CahierDeTexteEstVide.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Associations.h"
#include "foundation/Domaine.h"
#include "foundation/LongSet.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/CahiersDeTexteDuCours.h"

namespace tvl {

class TTableauIndices;

struct CahierDeTexte {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<255> Titre;
    uint32_t Categorie; // ".CCT", 0 none; the commands call it the nature
    uint32_t Contenu;   // first piece of ".TLG", 0 none
    uint32_t Cours;     // ".COU"
    TypeDomaineHebdomadaire Semaines;
    uint8_t Publie;
};
static_assert(sizeof(CahierDeTexte) == 284 && offsetof(CahierDeTexte, Categorie) == 264 && offsetof(CahierDeTexte, Cours) == 272 &&
              offsetof(CahierDeTexte, Semaines) == 276 && offsetof(CahierDeTexte, Publie) == 283);

constexpr uint32_t kTailleCahierDeTexte = 280;
constexpr uint32_t CM_CREER_CAHIER_DE_TEXTE = 0x80910100;
constexpr uint32_t CM_MODIFIER_CAHIER_DE_TEXTE = 0x80910200;
constexpr uint32_t CM_MODIFIER_TITRE_CAHIER_DE_TEXTE = 0x80910201;
constexpr uint32_t CM_MODIFIER_NATURE_CAHIER_DE_TEXTE = 0x80910202;
constexpr uint32_t CM_MODIFIER_COURS_CAHIER_DE_TEXTE = 0x80910203;
constexpr uint32_t CM_MODIFIER_CONTENU_CAHIER_DE_TEXTE = 0x80910204;
constexpr uint32_t CM_MODIFIER_PUBLICATION_CAHIER_DE_TEXTE = 0x80910205;
constexpr uint32_t CM_SUPPRIMER_CAHIER_DE_TEXTE = 0x80910300;
constexpr uint32_t CM_SUPPRIMER_CAHIER_DE_TEXTE_DU_TABLEAU = 0x80910302;
// The kind of the ".CDC" count subscription of the documents (see above).
constexpr int kCahierDeTexteDocuments = 1;

TVL_DECLARER_UNITE(CahierDeTexte, CahiersDeTexte, CahierDeTexteCourant)

// The counter of the base kept one above the highest ident read.
void CahiersDeTexteRecalerCompteur();
// The current entry's record number, 0 when none.
uint32_t CahierDeTexteNumeroCourant();

// Each under its command and one bracket. A creation for a course and weeks that already have an
// entry answers False and leaves the table on that entry, no ident used.
bool CreerCahierDeTexte(const std::string& titre, uint32_t cours, const TypeDomaineHebdomadaire& semaines);
// The current entry replaced by the image, its slot key and ident kept.
bool ModifierCahierDeTexte(const CahierDeTexte& r);
bool ModifierTitreCahierDeTexte(const std::string& titre);
bool ModifierNatureCahierDeTexte(uint32_t categorie);
bool ModifierCoursCahierDeTexte(uint32_t cours);
bool ModifierContenuCahierDeTexte(uint32_t contenu);
bool ModifierPublicationCahierDeTexte(bool publie);
// The current entry with its work, its documents and its content text; nothing when it went while
// the bracket opened. Always 0.
int SupprimerCahierDeTexte();
// Every entry of the set; the set gives back the numbers that designated no entry.
void SupprimerCahiersDeTexteDuTableau(LongSet& ensemble);
// False when the record did not exist; cursor kept.
bool SupprimerCahierDeTexteNumero(uint32_t numero);

// Exactly that course and those weeks; the table is then on it. The buffer is overwritten either way.
bool CahierDeTexteExiste(uint32_t cours, const TypeDomaineHebdomadaire& semaines);
// The current entry: published by its flag, or once the moment passes the end of its course's
// occurrence in the entry's first week. The first form asks the clock.
bool CahierDeTexteEstPublie();
bool CahierDeTexteEstPublieA(double maintenant);
// The current entry has no title, category, content, documents nor work.
bool CahierDeTexteEstVide();
// The entry exists and meets the weeks; cursor kept.
bool CahierDeTexteConcerneSemaines(uint32_t cahier, const TypeDomaineHebdomadaire& semaines);

using RappelCahierDeTexte = bool (*)(void* donnees);
// Each made current until the callback answers True (its last answer returned); the callback may
// delete or change the current entry. Cursor kept.
bool ParcourirCahiersDeTexte(RappelCahierDeTexte rappel, void* donnees);
bool ParcourirCahiersDeTexteDuCours(RappelCahierDeTexte rappel, uint32_t cours, void* donnees);
// The entries that hold the category, in record order.
bool CategorieParcourirCahiersDeTexte(RappelCahierDeTexte rappel, uint32_t categorie, void* donnees);
// The course's entries (record numbers) in their walk's order.
std::vector<uint32_t> CahiersDeTexteDuCours(uint32_t cours);
// The entry's work (record numbers) in due-date order.
std::vector<uint32_t> CahierDeTexteListerTravaux(uint32_t cahier);
// Their positions in the due-date order of the whole work table, in the same order.
std::vector<uint32_t> CahierDeTexteListerPositionsTravaux(uint32_t cahier);

// The pairs (course, entry), entries in record order, of the entries that share no week with their
// course's weeks (a course that is gone has none); the timetable import uses it after its update.
void ListerCahiersDeTexteHorsCours(TMultiAssociationCardinalCardinal& association);
// Some work of an entry of the course, or of a course of the same subject, class and group (taught
// by the teacher when one is given), is due on exactly that date; False for a date not above 0.
// Cursors kept.
bool ExisteTravailAFaireMemeDate(uint32_t cours, uint32_t professeur, double echeance);

// The year's first date moved: every entry's weeks follow their course's.
void CahiersDeTexteDecalerSemaines(double ancienneOrigine, double nouvelleOrigine);

// Adds to the list the document of every link of the entry, once per link.
void CahierDeTexteListerDocuments(uint32_t cahier, TTableauIndices& liste);
// The current entry's record number and its course's subject, class and group; the class's level,
// or for a group's course the level every class of the group's pupils shares over the entry's
// weeks (0 when they differ); the date of the course's occurrence in the entry's first week. All 0
// without a current entry, all but the number 0 when its course is gone.
void CahierDeTexteInfosCours(uint32_t& cahier, uint32_t& matiere, uint32_t& niveau, double& date, uint32_t& groupe, uint32_t& classe);
// The current entry in a teacher's view: in teacher mode, the connected teacher teaches its course;
// otherwise some teacher of the course is not historical.
bool CahierDeTexteDansPerimetre();

} // namespace tvl
