#pragma once
// The documents teachers attach to notebook entries and work to do, and the links that tie them:
// a document is a web address (only recorded) or a file, copied into the base's document folder
// (tables/emploidutemps/DossierDocumentsJoints.h) with the MD5 of its content taken during the copy.
// A document belongs to a teacher, its label unique for that teacher without case, and may be linked
// to many entries and work items. Entries (".CDC") and work (".TAF") are neighbouring tables: the unit
// subscribes to their before-deletion (their documents detached) and answers their count of kind 1
// (the number of their links).
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/LongSet.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/DocumentsDesCahiers.h"

namespace tvl {

class TTableauIndices;

constexpr uint8_t kNatureDocumentLien = 0;
constexpr uint8_t kNatureDocumentFichier = 1;

struct DocumentJoint {
    int32_t CleFichier;
    uint32_t Ident;
    uint8_t Nature;
    ShortString<255> Libelle; // shown to pupils, kept as typed
    ShortString<255> Adresse; // the source file's full path, or the web address
    uint32_t Professeur;      // ".PRO"
    double DateFichier;       // last write of the source; for a link the date given
    uint64_t Taille;
    ShortString<32> Empreinte; // MD5, 32 upper-case hexadecimal digits; empty for a link
};
static_assert(sizeof(DocumentJoint) == 584 && offsetof(DocumentJoint, Professeur) == 524 && offsetof(DocumentJoint, DateFichier) == 528 &&
              offsetof(DocumentJoint, Empreinte) == 544);

struct RelationDocumentJoint {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Document; // ".DOJ"
    uint32_t Travail;  // ".TAF", 0 when attached to the entry itself
    uint32_t Entree;   // ".CDC", filled also when a work is named
};
static_assert(sizeof(RelationDocumentJoint) == 20);

constexpr uint32_t kTailleDocumentJoint = 584;
constexpr uint32_t kTailleRelationDocumentJoint = 16;

constexpr uint32_t CM_CREER_DOCUMENT_JOINT = 0x80950100;
constexpr uint32_t CM_COPIER_FICHIER_DOCUMENT_JOINT = 0x80950101;
constexpr uint32_t CM_MODIFIER_LIBELLE_PUBLIE_DOCUMENT_JOINT = 0x80950201;
constexpr uint32_t CM_MODIFIER_ADRESSE_DOCUMENT_JOINT = 0x80950202;
constexpr uint32_t CM_MODIFIER_INFOSFICHIER_DOCUMENT_JOINT = 0x80950206;
constexpr uint32_t CM_SUPPRIMER_DOCUMENT_JOINT = 0x80950300;
constexpr uint32_t CM_CREER_RELATION_DOCUMENT_JOINT_TAF = 0x80960100;
constexpr uint32_t CM_MODIFIER_RELATION_DOCUMENT_JOINT_TAF = 0x80960200;
constexpr uint32_t CM_SUPPRIMER_RELATION_DOCUMENT_JOINT_TAF = 0x80960300;

TVL_DECLARER_UNITE(DocumentJoint, DocumentsJoints, DocumentJointCourant)

TUniteTable& UniteRelationsDocumentJointTAF();
DescriptionTable DescriptionRelationsDocumentJointTAF();
RelationDocumentJoint& RelationDocumentJointCourante();
TVL_UNITE_DU_RECORD(RelationDocumentJoint, UniteRelationsDocumentJointTAF)
TVL_DECLARER_FAMILLE(RelationsDocumentJointTAF)

// "URL" or "Fichier".
const char* LibelleNatureDocument(uint8_t nature);

// Documents.
// A record only, no file touched; False for a label the teacher already uses (counter given back).
bool CreerDocumentJoint(uint32_t professeur, const std::string& adresse, const std::string& libelle, const std::string& empreinte,
                        uint64_t taille, double dateFichier, uint8_t nature);
// Records the document of the image and links it to the work (0: none) and the entry. The image's
// teacher, or the teachers table's current one, owns it. A file whose source exists is copied into
// the folder while its checksum is taken (one read); its record then holds the source's date, size
// and checksum, and a copy that fails records nothing. A missing source records date 0, size 0 and
// no checksum, with nothing copied. With `testerDoublons`, a label the teacher already uses shows
// "EcnAffSaisieCahierDocJointDejaExistant" and answers False. The new document is current.
bool AjouterDocumentJoint(const DocumentJoint& image, uint32_t travail, uint32_t entree, bool testerDoublons, double dateLien);
// Copies the image's source over its stored copy; `empreinte`, when given, receives the checksum of
// what was copied. False, with nothing copied, for an empty address, a missing source or a failed
// copy; "TvlDocumentJointSuccesTransfert" is shown on success only. With `depuis`, the bytes come
// from that file instead (another copy's stored file), the copy still named after the image.
bool CopierFichierDocumentJoint(const DocumentJoint& image, std::string* empreinte = nullptr, const std::string& depuis = {});
// The current document's label; a file's stored copy takes the new name first. A label the teacher
// already uses ("TvlDocumentJointImpossibleModifier") or a copy that cannot be renamed
// ("TvlDocumentJointImpossibleRenommer") leaves record and copy as they were, and answers False.
bool ModifierLibellePublieDocumentJoint(const std::string& libelle);
bool ModifierAdresseDocumentJoint(const std::string& adresse);
bool ModifierInfosFichierDocumentJoint(const std::string& empreinte, uint64_t taille, double dateFichier);
// The current document, its links and its stored copy, in the deletion frame.
bool SupprimerDocumentJoint();
bool SupprimerDocumentJointNumero(uint32_t numero);
// The current file document takes another source: False, nothing done, for the same path with the
// same date or a source that is not there. The old copy goes, the new source is copied with its checksum in one read.
bool RemplacerFichierDocumentJoint(const std::string& adresse);
// True on FAILURE: the current document's stored copy renamed to its name under the new label; a
// copy missing or a rename refused fails.
bool RenommerFichierDocumentJoint(const std::string& libelle);
// The image's stored copy deleted; a missing copy is ignored.
void SupprimerFichierDocumentJoint(const DocumentJoint& image);

bool DocumentsJointsTrouverParLibelle(uint32_t professeur, const std::string& libelle);
bool DocumentJointEstFichier();
bool DocumentJointEstFichier(uint32_t numero);
std::string LireLibelleDocumentJoint();
double LireDateFichierDocumentJoint();
std::string LireDateDocumentJoint();
// 0 when the file does not exist.
uint64_t LireTailleFichier(const std::string& fichier);
// The folder of the teacher's (record number) stored copies in the open base; created with its parents.
std::string RepertoireDocumentsJoints(uint32_t professeur);
bool CreerRepertoireDocumentsJoints(uint32_t professeur);
// Full name of the image's stored copy; empty without a base.
std::string NomFichierDocumentJoint(const DocumentJoint& image);
std::string NomFichierDocumentJointPourLibelle(const DocumentJoint& image, const std::string& libelle);

// Every document of the teachers table's current teacher in label order, until the routine answers True.
bool ProfesseurParcourirDocumentsJoints(RappelDocumentJoint rappel, void* donnees);

// Links.
// False, counter untouched, for a missing document, or a missing work when one is named, else a
// missing entry.
bool CreerRelationDocumentJointTAF(uint32_t document, uint32_t travail, uint32_t entree);
bool ModifierRelationDocumentJointTAF(const RelationDocumentJoint& image);
bool SupprimerRelationDocumentJointTAF();
bool SupprimerRelationDocumentJointTAFNumero(uint32_t numero);
// The routine of the deletions of entries and work, on the current link: a document linked only
// there is deleted (its link with it), else only the link.
bool DetacherDocumentJoint(void* donnees = nullptr);

bool RelationsTrouverDocumentTravail(uint32_t document, uint32_t travail);
bool RelationsTrouverDocumentCahier(uint32_t document, uint32_t entree);
bool RelationsTrouverDocumentTravailCahier(uint32_t document, uint32_t travail, uint32_t entree);
// Every link of the current document.
bool DocumentJointParcourirRelations(RappelDocumentJoint rappel, void* donnees);
uint32_t DocumentJointCompterRelations();
// The entries, other than the one given, of the current document's links.
void DocumentJointListerAutresCahiers(uint32_t entree, LongSet& ensemble);
// Every link of the work, the documents table on the link's document.
bool TravailAFaireParcourirDocuments(uint32_t travail, RappelDocumentJoint rappel, void* donnees);
// Adds to the list the documents of the work's links, in document order: filter 0 every document,
// 1 files only, 2 links only.
void TravailAFaireListerDocuments(uint32_t travail, TTableauIndices& liste, uint8_t filtre);
// CahierDeTexteParcourirDocuments (tables/emploidutemps/DocumentsDesCahiers.h) restricted to the links
// that name no work.
bool CahierDeTexteParcourirDocumentsDirects(uint32_t entree, RappelDocumentJoint rappel, void* donnees);
// Distinct file (resp. link) documents over every link of the entry.
uint32_t CahierDeTexteCompterFichiers(uint32_t entree);
uint32_t CahierDeTexteCompterLiens(uint32_t entree);

// What the filtered walks compare with the current entry's course (CahierDeTexteInfosCours): the
// same subject, the same class and group, and the linked entry's occurrence date from Debut to Fin
// (both included).
struct FiltreCahiersDocument {
    bool MemeMatiere = false;
    bool MemeClasseGroupe = false;
    double Debut = 0;
    double Fin = 0;
};
// Every link of the current document whose entry passes the filter, the link and its entry current
// for the routine, until it answers True (then True). Cursors of links and entries kept.
bool DocumentJointParcourirCahiersFiltres(RappelDocumentJoint rappel, const FiltreCahiersDocument& filtre, void* donnees);
bool DocumentJointParcourirCahiersSelonCriteres(bool memeMatiere, bool memeClasseGroupe, double debut, double fin,
                                                RappelDocumentJoint rappel, void* donnees);

// What an entry's deletion calls in its frame: every link of the entry detached, the documents linked
// only to it deleted with their stored copies. The same for a work item.
void DocumentsJointsSupprimerDocumentsDeLEntree(uint32_t entree);
void DocumentsJointsSupprimerDocumentsDuTravail(uint32_t travail);

} // namespace tvl
