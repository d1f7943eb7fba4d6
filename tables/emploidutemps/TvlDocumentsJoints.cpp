/*
 * Keeps the documents attached to a teacher's lesson entries and homework, as two tables: the
 * documents (.DOJ) and the links (.RDT) that tie a document to an entry, a work or both. A
 * document that is not a URL also has a stored copy on disk, whose name is derived from its
 * teacher, label and address, so changes to those fields and to the file must go together. Both
 * tables work through one current record each, and searches write their key into that shared
 * buffer; most walks therefore save the cursor and gather record numbers before acting. Deleting
 * an entry or a work detaches its links one by one, and a document goes with its last link.
 * InitialiserDocumentsJoints must run before the units are used, and FinaliserDocumentsJoints ends
 * their life.
 */
#include "tables/emploidutemps/TvlDocumentsJoints.h"

#include <QFile>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "foundation/EmpreinteMD5.h"
#include "foundation/QzDirectory.h"
#include "foundation/QzFile.h"
#include "foundation/Trace.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Commandes.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/NetBases.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EcritureFusionnee.h"
#include "tables/EtatBase.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/OrdresTables.h"
#include "tables/emploidutemps/DossierDocumentsJoints.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"

namespace tvl {

namespace {

// The two tables are selected together in a partial import, under the documents' number.
constexpr int kNumeroTableDocumentsJoints = 141;
constexpr int kEmplacementCompteurDocumentsJoints = 145, kEmplacementCompteurRelationsDocumentJoint = 146;
// These numbers are shared by the DefinirIndex routines, the table descriptions and the searches,
// so they have to change in all three places together.
constexpr uint32_t kIndexProfesseurLibelleDoc = 2, kIndexCleDoc = 3;
constexpr uint32_t kIndexTravailDocument = 2, kIndexDocumentTravail = 3, kIndexEntreeRel = 4, kIndexEntreeDocumentTravail = 5,
                   kIndexCleRel = 6;

// One name covers the four subscriptions made at start-up, which lets FinaliserDocumentsJoints
// withdraw them with a single call.
constexpr char kAbonneDocumentsJoints[] = "DocumentsJoints";

// Null outside the span between InitialiserDocumentsJoints and FinaliserDocumentsJoints; the T_
// accessors turn that into a null table, which most public functions test first.
std::unique_ptr<TUniteTable> UniteDocJoint_, UniteRelDocJoint_;
// Neighbouring tables reached by tag. Their hooks (IdentDe, SauverPosition and the like) may be
// empty, which is why they are tested before several of the calls below.
TableVoisine ProfesseursDocJoint_, DocumentsDocJoint_, EntreesDocJoint_, TravauxDocJoint_;

TTableStockage* T_DocJoint() { return UniteDocJoint_ ? UniteDocJoint_->Table() : nullptr; }
TTableStockage* T_RelDocJoint() { return UniteRelDocJoint_ ? UniteRelDocJoint_->Table() : nullptr; }
// Requires the unit to exist. The reference points to the table's current-record buffer, not to a
// copy: moving the cursor or preparing a search key changes what it shows, so values needed later
// must be copied out first.
DocumentJoint& C_DocJoint() { return Courant<DocumentJoint>(*UniteDocJoint_); }
RelationDocumentJoint& C_RelDocJoint() { return Courant<RelationDocumentJoint>(*UniteRelDocJoint_); }
// 0 stands both for a table that is not built and for no current record, so callers can refuse the
// two cases with one test.
uint32_t NumeroDocJoint() { return T_DocJoint() ? StockageNumeroRecordCourant(T_DocJoint()) : 0; }
uint32_t NumeroRelDocJoint() { return T_RelDocJoint() ? StockageNumeroRecordCourant(T_RelDocJoint()) : 0; }

// Little-endian whatever the processor: the loop starts at the highest byte and shifts. Bytes 01
// 02 00 00 00 00 00 00 leave v at 0 until i = 1, then give 2, then 2 * 256 + 1 = 513.
uint64_t LireU64(const uint8_t* d) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | d[i];
    return v;
}
// Inverse of LireU64, lowest byte first: 513 is written as 01 02 followed by six zero bytes.
void EcrireU64(uint64_t v, uint8_t* d) {
    for (int i = 0; i < 8; ++i) d[i] = static_cast<uint8_t>(v >> (8 * i));
}

std::string DateTrace(double date) { return FormaterDateHeure("dd/mm/yyyy hh:nn:ss", date); }

// One level deeper for the life of the object.
class TIndentationDocJoint {
public:
    TIndentationDocJoint() { IndenterTraceTransfertDocsJoints(); }
    ~TIndentationDocJoint() { DesindenterTraceTransfertDocsJoints(); }
    TIndentationDocJoint(const TIndentationDocJoint&) = delete;
    TIndentationDocJoint& operator=(const TIndentationDocJoint&) = delete;
};

// The offsets must mirror CoderDocumentJoint. On disk the teacher is an ident, in memory a record
// number: if ident 7001 sits at record 3, the 7001 read at offset 520 becomes 3 in r.Professeur.
bool DecoderDocumentJoint(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<DocumentJoint*>(m);
    r.Ident = LireU32(d);
    r.Nature = d[4];
    r.Libelle.Lire(d + 5);
    r.Adresse.Lire(d + 261);
    r.Professeur = NumeroDepuisIdentLu(ProfesseursDocJoint_, LireU32(d + 520));
    // The date is copied byte for byte as an 8-byte double; memcpy avoids reading a double through
    // a pointer that may not be aligned.
    std::memcpy(&r.DateFichier, d + 528, 8);
    r.Taille = LireU64(d + 536);
    r.Empreinte.Lire(d + 544);
    std::string operation;
    LibelleTypeModification(OperationDecodee, operation);
    TracerTransfertDocsJoints(FormaterTexte("NetDocumentJoint2DocumentJoint (%s, #%d (%s) \"%s\")",
                                            {operation, int64_t{r.Ident}, std::string(LibelleNatureDocument(r.Nature)), r.Libelle.Texte()}));
    return true;
}

void CoderDocumentJoint(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const DocumentJoint*>(m);
    // Clears the whole image first, because the fields do not cover it all: the teacher ends at
    // byte 524 and the date starts at 528, and those four bytes would otherwise carry leftover
    // memory to disk.
    std::memset(d, 0, kTailleDocumentJoint);
    EcrireU32(r.Ident, d);
    d[4] = r.Nature;
    r.Libelle.Ecrire(d + 5);
    r.Adresse.Ecrire(d + 261);
    // The record number is turned back into an ident, since record numbers have a meaning only
    // within the loaded table.
    EcrireU32(IdentPourDisque(ProfesseursDocJoint_, r.Professeur), d + 520);
    std::memcpy(d + 528, &r.DateFichier, 8);
    EcrireU64(r.Taille, d + 536);
    r.Empreinte.Ecrire(d + 544);
}

// Orders documents by teacher, then by label. This lets DocumentsJointsTrouverParLibelle look up
// one pair and ProfesseurParcourirDocumentsJoints walk one teacher's documents as a continuous
// run.
void DefinirIndexDocumentJoint(TTableStockage* t) {
    // The key parts are given as addresses inside the current-record buffer, so a search takes its
    // key from whatever the fields hold at that moment.
    const auto& b = EnregistrementCourant<DocumentJoint>(t);
    StockageDefinirIndex(t, kIndexProfesseurLibelleDoc, 2, true);
    StockageDefinirPartieCle(t, kIndexProfesseurLibelleDoc, 1, &b.Professeur, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexProfesseurLibelleDoc, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

// The three references are stored as idents and translated to record numbers through the
// neighbouring tables, so the documents, works and entries have to be findable by ident when the
// links are read.
bool DecoderRelationDocumentJoint(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationDocumentJoint*>(m);
    r.Ident = LireU32(d);
    r.Document = NumeroDepuisIdentLu(DocumentsDocJoint_, LireU32(d + 4));
    r.Travail = NumeroDepuisIdentLu(TravauxDocJoint_, LireU32(d + 8));
    r.Entree = NumeroDepuisIdentLu(EntreesDocJoint_, LireU32(d + 12));
    return true;
}

void CoderRelationDocumentJoint(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationDocumentJoint*>(m);
    std::memset(d, 0, kTailleRelationDocumentJoint);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(DocumentsDocJoint_, r.Document), d + 4);
    EcrireU32(IdentPourDisque(TravauxDocJoint_, r.Travail), d + 8);
    EcrireU32(IdentPourDisque(EntreesDocJoint_, r.Entree), d + 12);
}

// The order of the parts decides which walks are possible: an index can gather the links of a
// parent only if that parent is its first part. RelationsDe and RelationsDuDocument rely on this.
void DefinirIndexRelationDocumentJoint(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationDocumentJoint>(t);
    StockageDefinirIndex(t, kIndexTravailDocument, 2, false);
    StockageDefinirPartieCle(t, kIndexTravailDocument, 1, &b.Travail, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexTravailDocument, 2, &b.Document, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexDocumentTravail, 2, false);
    StockageDefinirPartieCle(t, kIndexDocumentTravail, 1, &b.Document, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexDocumentTravail, 2, &b.Travail, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexEntreeRel, 1, false);
    StockageDefinirPartieCle(t, kIndexEntreeRel, 1, &b.Entree, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexEntreeDocumentTravail, 3, false);
    StockageDefinirPartieCle(t, kIndexEntreeDocumentTravail, 1, &b.Entree, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEntreeDocumentTravail, 2, &b.Document, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEntreeDocumentTravail, 3, &b.Travail, 4, ComparerCardinal);
}

// A partial import that selects the documents takes their links anew, through the imported records;
// a merge keeps only the links it already has; a plain load drops a link whose document is lost.
void InsererRelationLue(void* m, uint32_t identFichier) {
    auto& r = *static_cast<RelationDocumentJoint*>(m);
    if (FichierBaseDonnees.EstTableSelectionnee(kNumeroTableDocumentsJoints)) {
        // Goes through the ordinary creation, which checks that the document and the work or entry
        // exist, rather than adding the record as read.
        CreerRelationDocumentJointTAF(r.Document, r.Travail, r.Entree);
        return;
    }
    if (ModeTransfert) {
        UniteRelDocJoint_->TrouverParIdent(identFichier);
        return;
    }
    if (r.Document == 0) return;
    // The link was decoded outside the table's buffer, and StockageAjouterRecord is given no
    // record of its own, so the image is put in the buffer first.
    std::memcpy(UniteRelDocJoint_->Tampon(), m, sizeof(RelationDocumentJoint));
    StockageAjouterRecord(T_RelDocJoint());
    VerifierChargementBase(".RDT");
}

// Gives 0 for no teacher and also when the neighbouring table offers no conversion.
uint32_t IdentProfesseur(uint32_t professeur) { return professeur && ProfesseursDocJoint_.IdentDe ? ProfesseursDocJoint_.IdentDe(professeur) : 0; }

uint32_t ProfesseurCourantTable() {
    TUniteTable* profs = UniteParTag(".PRO");
    return profs && profs->Table() ? StockageNumeroRecordCourant(profs->Table()) : 0;
}

// A document that names no teacher belongs to the teacher current in the .PRO table. The result
// can therefore change with that cursor when the image holds 0, which is why AjouterDocumentJoint
// fixes the owner in its own copy at the start.
uint32_t ProprietaireDe(const DocumentJoint& image) { return image.Professeur ? image.Professeur : ProfesseurCourantTable(); }

void Afficher(const char* cle) { ControlesDonnees.AfficherMessage(TraduireCle(cle), {}); }

// An empty path counts as a missing file, which covers the empty name returned when no folder is
// known.
bool Existe(const std::string& chemin) { return !chemin.empty() && TFile::Existe(chemin); }

// True on success, the reverse of RenommerFichierDocumentJoint. QFile::rename does not overwrite a
// file that already has the new name.
bool Renommer(const std::string& de, const std::string& vers) { return QFile::rename(win::ToQString(de), win::ToQString(vers)); }

// The links of an index from the key put in the buffer while `garder` holds, each made current.
template <class Garder, class Action>
bool ParcourirRelations(uint32_t index, Garder garder, Action action) {
    // The action answers true to stop the walk, as a document callback does; collectors return
    // false to go on to the next link.
    return ParcourirIndex(T_RelDocJoint(), index, true, false, garder, [] { return true; }, action);
}

// Starts at (document, 0) in the document and work index and stops when the document changes: with
// keys (7,0), (7,12) and (8,3), asking for 7 gathers the first two. The numbers are gathered
// before anything is done with them, so callers may delete links while going through the list. The
// buffer is overwritten on the way.
std::vector<uint32_t> RelationsDuDocument(uint32_t document) {
    std::vector<uint32_t> v;
    if (!T_RelDocJoint() || document == 0) return v;
    C_RelDocJoint().Document = document;
    C_RelDocJoint().Travail = 0;
    ParcourirRelations(kIndexDocumentTravail, [&] { return C_RelDocJoint().Document == document; }, [&] {
        v.push_back(NumeroRelDocJoint());
        return false;
    });
    return v;
}

// The field named by `champ` must be the first part of `index`, or the walk would stop too early.
// A value of 0 means the link has no such parent, so it returns an empty list instead of the links
// lacking one.
std::vector<uint32_t> RelationsDe(uint32_t index, uint32_t RelationDocumentJoint::*champ, uint32_t valeur) {
    std::vector<uint32_t> v;
    if (!T_RelDocJoint() || valeur == 0) return v;
    // The other key parts are zeroed so that the starting key comes before every link with this
    // value; a leftover document number in the buffer would skip the smaller ones.
    std::memset(&C_RelDocJoint(), 0, sizeof(RelationDocumentJoint));
    C_RelDocJoint().*champ = valeur;
    ParcourirRelations(index, [&] { return C_RelDocJoint().*champ == valeur; }, [&] {
        v.push_back(NumeroRelDocJoint());
        return false;
    });
    return v;
}

// The documents table on each link's document around the routine, its cursor given back after.
bool SurDocumentsDesRelations(const std::vector<uint32_t>& relations, const std::function<bool(const RelationDocumentJoint&)>& retenir,
                              RappelDocumentJoint rappel, void* donnees) {
    TPositionSauvee positionRel(T_RelDocJoint());
    for (uint32_t n : relations) {
        // The cursor is set again for each number because the previous callback may have moved it
        // or deleted the link. During the callback both the link and its document are current,
        // which routines such as DetacherDocumentJoint depend on.
        if (!StockageAllerAuRecord(T_RelDocJoint(), n) || !retenir(C_RelDocJoint())) continue;
        TPositionSauvee positionDoc(T_DocJoint());
        if (!StockageAllerAuRecord(T_DocJoint(), C_RelDocJoint().Document)) continue;
        // True means the callback asked to stop, and it is passed on to the caller; going through
        // all the links gives false.
        if (rappel(donnees)) return true;
    }
    return false;
}

uint32_t CompterDocumentsDeNature(uint32_t entree, bool fichiers) {
    // Counts documents, not links: a document tied to the entry directly and again through work 9
    // has two links but is inserted under one number, so it counts once.
    std::set<uint32_t> vus;
    for (uint32_t n : RelationsDe(kIndexEntreeRel, &RelationDocumentJoint::Entree, entree)) {
        const auto rel = LireEnregistrement<RelationDocumentJoint>(n);
        if (!rel) continue;
        const auto doc = LireEnregistrement<DocumentJoint>(rel->Document);
        if (doc && (doc->Nature != kNatureDocumentLien) == fichiers) vus.insert(rel->Document);
    }
    return uint32_t(vus.size());
}

// Goes link by link, so the count made in DetacherDocumentJoint is up to date each time. If both
// links of a document are in the list, the first call removes one link and the second removes the
// document.
void DetacherRelations(const std::vector<uint32_t>& relations) {
    if (!T_RelDocJoint()) return;
    TPositionSauvee position(T_RelDocJoint());
    for (uint32_t n : relations)
        if (StockageAllerAuRecord(T_RelDocJoint(), n)) DetacherDocumentJoint();
}

} // namespace

const char* LibelleNatureDocument(uint8_t nature) { return nature == kNatureDocumentLien ? "URL" : "Fichier"; }

DescriptionTable DescriptionDocumentsJoints() {
    DescriptionTable d;
    DecrireEnregistrement<DocumentJoint>(d);
    d.Tag = ".DOJ";
    d.NumeroTable = kNumeroTableDocumentsJoints;
    d.EmplacementCompteur = kEmplacementCompteurDocumentsJoints;
    d.OctetCommande = 0x95;
    d.TailleDisque = kTailleDocumentJoint;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleDocumentJoint, DecoderDocumentJoint}};
    d.Coder = CoderDocumentJoint;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexDocumentJoint;
    d.IndexCleFichier = kIndexCleDoc;
    d.IndexNom = kIndexProfesseurLibelleDoc;
    return d;
}

DescriptionTable DescriptionRelationsDocumentJointTAF() {
    DescriptionTable d;
    DecrireEnregistrement<RelationDocumentJoint>(d);
    d.Tag = ".RDT";
    d.EmplacementCompteur = kEmplacementCompteurRelationsDocumentJoint;
    d.OctetCommande = 0x96;
    d.TailleDisque = kTailleRelationDocumentJoint;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleRelationDocumentJoint, DecoderRelationDocumentJoint}};
    d.Coder = CoderRelationDocumentJoint;
    d.NombreIndex = 6;
    d.DefinirIndex = DefinirIndexRelationDocumentJoint;
    d.IndexCleFichier = kIndexCleRel;
    // The links have no table number of their own in this description, so a partial import that
    // leaves out the documents also skips them.
    d.LectureIgnoree = [] { return FichierBaseDonnees.EstTableNonSelectionnee(kNumeroTableDocumentsJoints); };
    d.InsererLu = InsererRelationLue;
    return d;
}

// Dereferences the unit without a test, so it may be called only between initialisation and
// finalisation.
TUniteTable& UniteRelationsDocumentJointTAF() { return *UniteRelDocJoint_; }
RelationDocumentJoint& RelationDocumentJointCourante() { return C_RelDocJoint(); }

TVL_DEFINIR_UNITE(DocumentJoint, DocumentsJoints, DocumentJointCourant, *UniteDocJoint_)
TVL_DEFINIR_FAMILLE(RelationsDocumentJointTAF, *UniteRelDocJoint_)

bool CreerDocumentJoint(uint32_t professeur, const std::string& adresse, const std::string& libelle, const std::string& empreinte,
                        uint64_t taille, double dateFichier, uint8_t nature) {
    if (!T_DocJoint()) return false;
    // Keeps at most 32 characters, the length of an MD5 sum written in hexadecimal; a shorter or
    // empty text passes unchanged.
    const std::string somme = empreinte.substr(0, 32);
    TracerTransfertDocsJoints(FormaterTexte(
        "CreerDocumentJoint (N\xB0 prof = %d, Adresse Phy. = \"%s\", Libell\xE9 = \"%s\", Nature = %s, Date Fichier = \"%s\", "
        "Taille Fichier = %d, Check Sum = \"%s\")",
        {int64_t{professeur}, adresse, libelle, std::string(LibelleNatureDocument(nature)), DateTrace(dateFichier), int64_t(taille), somme}));
    TIndentationDocJoint indentation;
    DocumentJoint r;
    // Fields not set below, such as Ident, reach Creer as zero rather than as stack contents.
    std::memset(&r, 0, sizeof r);
    r.Adresse.Affecter(adresse);
    r.Libelle.Affecter(libelle);
    r.Nature = nature;
    r.Professeur = professeur;
    r.DateFichier = dateFichier;
    r.Taille = taille;
    r.Empreinte.Affecter(somme);
    return UniteDocJoint_->Creer(&r, CM_CREER_DOCUMENT_JOINT);
}

// The order matters: the label is tested, the file copied, the record created, then the link. A
// label already used by the same teacher is refused in both modes; testerDoublons decides only
// whether the user is told.
bool AjouterDocumentJoint(const DocumentJoint& image, uint32_t travail, uint32_t entree, bool testerDoublons, double dateLien) {
    if (!T_DocJoint()) return false;
    DocumentJoint doc = image;
    doc.Professeur = ProprietaireDe(image);
    const std::string libelle = doc.Libelle.Texte(), adresse = doc.Adresse.Texte();
    {
        // The search overwrites the key fields and moves the cursor, so the position is held for
        // the length of the test.
        TPositionSauvee position(T_DocJoint());
        if (DocumentsJointsTrouverParLibelle(doc.Professeur, libelle)) {
            // The copy is not made either: it would land on the other document's stored copy.
            if (testerDoublons) Afficher("EcnAffSaisieCahierDocJointDejaExistant");
            return false;
        }
    }
    double date = 0;
    uint64_t taille = 0;
    std::string empreinte, copie;
    if (doc.Nature != kNatureDocumentLien) {
        // A missing source does not stop the creation: the document is then recorded with date 0,
        // size 0 and no sum, and `copie` stays empty.
        if (Existe(adresse)) {
            date = TFile::DateModification(adresse);
            taille = LireTailleFichier(adresse);
            if (!CreerRepertoireDocumentsJoints(doc.Professeur)) return false;
            // Named from `doc` and not from `image`, so the copy goes in the folder of the owner
            // that the record will carry.
            copie = NomFichierDocumentJoint(doc);
            if (!CopierFichierAvecEmpreinte(adresse, copie, empreinte)) return false;
        }
    } else {
        date = dateLien;
    }
    if (!CreerDocumentJoint(doc.Professeur, adresse, libelle, empreinte, taille, date, doc.Nature)) {
        // Without a record nothing would refer to the new copy, so it is removed; an empty `copie`
        // means none was made.
        if (!copie.empty()) TFile::Supprimer(copie);
        return false;
    }
    TPositionSauvee position(T_DocJoint());
    // The creation leaves the new document current, and its number is what the link stores.
    return CreerRelationDocumentJointTAF(NumeroDocJoint(), travail, entree);
}

// `depuis` replaces only the source; the name of the copy still comes from the image's teacher,
// label and address. The sum is handed back on failure too, so the result must be tested before it
// is used.
bool CopierFichierDocumentJoint(const DocumentJoint& image, std::string* empreinte, const std::string& depuis) {
    TCommandeEnCours commande(CM_COPIER_FICHIER_DOCUMENT_JOINT);
    TracerTransfertDocsJoints("StockageDocumentJoint ()");
    bool ok = false;
    {
        TIndentationDocJoint indentation;
        DocumentJoint doc = image;
        doc.Professeur = ProprietaireDe(image);
        const std::string adresse = depuis.empty() ? doc.Adresse.Texte() : depuis;
        std::string somme;
        // An empty address or a missing source copies nothing: that is a failure, not a success.
        if (Existe(adresse) && CreerRepertoireDocumentsJoints(doc.Professeur)) {
            const std::string copie = NomFichierDocumentJoint(doc);
            ok = !copie.empty() && CopierFichierAvecEmpreinte(adresse, copie, somme);
        }
        if (empreinte) *empreinte = somme;
    }
    if (ok) Afficher("TvlDocumentJointSuccesTransfert");
    return ok;
}

// Changes the label and the name of the stored copy as one operation: the record is found again
// for writing, the label tested, the file renamed, then the record rewritten. A failure of the
// last step renames the file back.
bool ModifierLibellePublieDocumentJoint(const std::string& libelleSaisi) {
    if (!T_DocJoint() || NumeroDocJoint() == 0) return false;
    // the label as the record keeps it, so that the copy takes the name the record will give it
    decltype(DocumentJoint::Libelle) garde;
    garde.Affecter(libelleSaisi);
    const std::string libelle = garde.Texte();
    // The number finds the record and the ident confirms that it is still the same document.
    const uint32_t numero = NumeroDocJoint(), ident = C_DocJoint().Ident;
    TCommandeEnCours commande(CM_MODIFIER_LIBELLE_PUBLIE_DOCUMENT_JOINT);
    TracerTransfertDocsJoints(FormaterTexte("ModifierLibellePublieDocumentJointCourant (\"%s\")", {libelle}));
    TIndentationDocJoint indentation;
    TCrochetTable crochet;
    if (!RetrouverPourEcrire(*UniteDocJoint_, numero, ident)) return false;
    const DocumentJoint avant = C_DocJoint();
    // Tested before the copy moves, so that a refusal leaves it under its name.
    bool pris = false;
    {
        TPositionSauvee position(T_DocJoint());
        // Finding the document itself is no conflict, so giving it the label it already has passes
        // this test. The teacher comes from `avant` because the search writes over the buffer.
        pris = DocumentsJointsTrouverParLibelle(avant.Professeur, libelle) && C_DocJoint().Ident != ident;
    }
    // Reloads the document: the search has left its key, or another record, in the buffer that is
    // about to be changed.
    StockageAllerAuRecord(T_DocJoint(), numero);
    if (pris) {
        Afficher("TvlDocumentJointImpossibleModifier");
        return false;
    }
    const bool fichier = avant.Nature != kNatureDocumentLien;
    // Has to run while the buffer still holds the old label, since the present file name is worked
    // out from it. True here means failure.
    if (fichier && RenommerFichierDocumentJoint(libelle)) {
        Afficher("TvlDocumentJointImpossibleRenommer");
        return false;
    }
    C_DocJoint().Libelle.Affecter(libelle);
    if (RecrireCourantJournalise(*UniteDocJoint_, uint32_t(avant.CleFichier))) return true;
    StockageAllerAuRecord(T_DocJoint(), numero);
    // `avant` still has the old label, so the two names are those of the earlier renaming,
    // swapped.
    if (fichier) Renommer(NomFichierDocumentJointPourLibelle(avant, libelle), NomFichierDocumentJoint(avant));
    Afficher("TvlDocumentJointImpossibleModifier");
    return false;
}

// Touches the record only. The stored copy's name depends on the address too, so a caller that
// needs the old copy must keep the old image, as RemplacerFichierDocumentJoint does.
bool ModifierAdresseDocumentJoint(const std::string& adresse) {
    if (!T_DocJoint() || NumeroDocJoint() == 0) return false;
    TracerTransfertDocsJoints(FormaterTexte("ModifierAdressePhysiqueDocumentJointCourant (\"%s\")", {adresse}));
    TIndentationDocJoint indentation;
    DocumentJoint r = C_DocJoint();
    r.Adresse.Affecter(adresse);
    return UniteDocJoint_->Modifier(&r, CM_MODIFIER_ADRESSE_DOCUMENT_JOINT);
}

// Records what was measured on the file without reading it again; the caller supplies all three
// values.
bool ModifierInfosFichierDocumentJoint(const std::string& empreinte, uint64_t taille, double dateFichier) {
    if (!T_DocJoint() || NumeroDocJoint() == 0) return false;
    TracerTransfertDocsJoints(
        FormaterTexte("ModiferInfosFichierDuDocumentJointCourant (%s, %d, %s)", {DateTrace(dateFichier), int64_t(taille), empreinte}));
    TIndentationDocJoint indentation;
    DocumentJoint r = C_DocJoint();
    r.Empreinte.Affecter(empreinte.substr(0, 32));
    r.Taille = taille;
    r.DateFichier = dateFichier;
    return UniteDocJoint_->Modifier(&r, CM_MODIFIER_INFOSFICHIER_DOCUMENT_JOINT);
}

bool SupprimerDocumentJoint() {
    if (!T_DocJoint() || NumeroDocJoint() == 0) return false;
    TracerTransfertDocsJoints(FormaterTexte("SupprimerDocumentJointCourant (%s)", {C_DocJoint().Adresse.Texte()}));
    TIndentationDocJoint indentation;
    return UniteDocJoint_->Supprimer(CM_SUPPRIMER_DOCUMENT_JOINT, [] {
        // Copied out first, because the file name is still needed after the links have been
        // removed.
        const DocumentJoint image = C_DocJoint();
        // The links go with their document, so that none is left pointing to a record number that
        // may no longer hold it.
        for (uint32_t n : RelationsDuDocument(NumeroDocJoint()))
            if (StockageAllerAuRecord(T_RelDocJoint(), n)) SupprimerRelationDocumentJointTAF();
        // A URL has no stored copy, so there is no file to remove.
        if (image.Nature != kNatureDocumentLien) SupprimerFichierDocumentJoint(image);
    });
}

bool SupprimerDocumentJointNumero(uint32_t numero) {
    if (!T_DocJoint() || numero == 0) return false;
    TPositionSauvee position(T_DocJoint());
    return StockageAllerAuRecord(T_DocJoint(), numero) && SupprimerDocumentJoint();
}

// Works in a fixed order: new address, old copy removed, new copy made, then size, date and sum
// recorded. False also covers an unchanged file, where address and date both match the record and
// nothing is done.
bool RemplacerFichierDocumentJoint(const std::string& adresse) {
    if (!T_DocJoint() || NumeroDocJoint() == 0) return false;
    const double date = TFile::DateModification(adresse);
    const DocumentJoint avant = C_DocJoint();
    if (adresse == avant.Adresse.Texte() && date == avant.DateFichier) return false;
    // The old copy goes before the new one comes: a source that is not there would leave none.
    if (!Existe(adresse)) return false;
    if (!ModifierAdresseDocumentJoint(adresse)) return false;
    // Uses the image taken before the address changed; the current record could already give
    // another file name.
    SupprimerFichierDocumentJoint(avant);
    std::string empreinte;
    if (!CopierFichierDocumentJoint(C_DocJoint(), &empreinte)) return false;
    return ModifierInfosFichierDocumentJoint(empreinte, LireTailleFichier(adresse), date);
}

// True means the renaming failed, the reverse of the usual sense. It also answers true when there
// is no current document or no stored copy, and false when the name stays the same.
bool RenommerFichierDocumentJoint(const std::string& libelle) {
    if (!T_DocJoint() || NumeroDocJoint() == 0) return true;
    const DocumentJoint& r = C_DocJoint();
    const std::string ancien = NomFichierDocumentJoint(r), nouveau = NomFichierDocumentJointPourLibelle(r, libelle);
    if (!Existe(ancien)) return true;
    if (ancien == nouveau) return false;
    // never over another file of the folder
    if (Existe(nouveau)) return true;
    return !Renommer(ancien, nouveau);
}

void SupprimerFichierDocumentJoint(const DocumentJoint& image) {
    const std::string copie = NomFichierDocumentJoint(image);
    if (Existe(copie)) TFile::Supprimer(copie);
}

// Leaves its key in the buffer and moves the cursor, so callers that need their current document
// save the position around it. On success the document found is current.
bool DocumentsJointsTrouverParLibelle(uint32_t professeur, const std::string& libelle) {
    if (!T_DocJoint()) return false;
    C_DocJoint().Professeur = professeur;
    C_DocJoint().Libelle.Affecter(libelle);
    return UniteDocJoint_->Chercher(kIndexProfesseurLibelleDoc);
}

bool DocumentJointEstFichier() { return T_DocJoint() && NumeroDocJoint() != 0 && C_DocJoint().Nature != kNatureDocumentLien; }

bool DocumentJointEstFichier(uint32_t numero) {
    const auto r = T_DocJoint() ? LireEnregistrement<DocumentJoint>(numero) : std::nullopt;
    return r && r->Nature != kNatureDocumentLien;
}

std::string LireLibelleDocumentJoint() { return T_DocJoint() && NumeroDocJoint() ? C_DocJoint().Libelle.Texte() : std::string(); }
double LireDateFichierDocumentJoint() { return T_DocJoint() && NumeroDocJoint() ? C_DocJoint().DateFichier : 0; }
std::string LireDateDocumentJoint() { return DateEnTexteCourt(LireDateFichierDocumentJoint()); }

// 0 stands for a missing file, one that cannot be opened and a file that is really empty; the
// caller cannot tell them apart.
uint64_t LireTailleFichier(const std::string& fichier) {
    if (!Existe(fichier)) return 0;
    try {
        return uint64_t(TFile::Taille(fichier));
    } catch (const EFOpenError&) {
        return 0;
    }
}

// The folder depends on the teacher's ident, not on the record number, so it does not change if
// the teacher is loaded at another place.
std::string RepertoireDocumentsJoints(uint32_t professeur) { return RepertoireDocumentsJointsBaseCourante(IdentProfesseur(professeur)); }

bool CreerRepertoireDocumentsJoints(uint32_t professeur) {
    const std::string dossier = RepertoireDocumentsJoints(professeur);
    return !dossier.empty() && (TDirectory::Existe(dossier) || TDirectory::Creer(dossier));
}

// Takes the label separately so that the future name can be worked out before the record changes.
// The folder is joined to the name with nothing between them, so it must bring its own final
// separator. Empty when no folder is known.
std::string NomFichierDocumentJointPourLibelle(const DocumentJoint& image, const std::string& libelle) {
    const std::string dossier = RepertoireDocumentsJoints(ProprietaireDe(image));
    return dossier.empty() ? std::string() : dossier + NomFichierPourLibelle(libelle, image.Adresse.Texte());
}

std::string NomFichierDocumentJoint(const DocumentJoint& image) { return NomFichierDocumentJointPourLibelle(image, image.Libelle.Texte()); }

bool ProfesseurParcourirDocumentsJoints(RappelDocumentJoint rappel, void* donnees) {
    if (!T_DocJoint()) return false;
    // Kept in a local because the buffer changes at each step; the walk ends at the first document
    // of another teacher.
    const uint32_t professeur = ProfesseurCourantTable();
    C_DocJoint().Professeur = professeur;
    C_DocJoint().Libelle.Affecter("");
    return ParcourirIndex(T_DocJoint(), kIndexProfesseurLibelleDoc, true, false, [&] { return C_DocJoint().Professeur == professeur; },
                          [] { return true; }, [&] { return rappel(donnees); });
}

bool CreerRelationDocumentJointTAF(uint32_t document, uint32_t travail, uint32_t entree) {
    if (!T_RelDocJoint()) return false;
    // Checking the parents may move the cursors of three other tables, so the documents, entries
    // and works are all put back before returning.
    TPositionSauvee positionDoc(T_DocJoint());
    if (EntreesDocJoint_.SauverPosition) EntreesDocJoint_.SauverPosition();
    if (TravauxDocJoint_.SauverPosition) TravauxDocJoint_.SauverPosition();
    RelationDocumentJoint r{};
    r.Document = document;
    r.Travail = travail;
    r.Entree = entree;
    // The entry is not looked up when a work is named.
    const bool ok = UniteRelDocJoint_->Creer(&r, CM_CREER_RELATION_DOCUMENT_JOINT_TAF, [&] {
        if (!LireEnregistrement<DocumentJoint>(document)) return false;
        return travail != 0 ? TravauxDocJoint_.Existe(travail) : EntreesDocJoint_.Existe(entree);
    });
    if (TravauxDocJoint_.RestaurerPosition) TravauxDocJoint_.RestaurerPosition();
    if (EntreesDocJoint_.RestaurerPosition) EntreesDocJoint_.RestaurerPosition();
    return ok;
}

bool ModifierRelationDocumentJointTAF(const RelationDocumentJoint& image) {
    if (!T_RelDocJoint() || NumeroRelDocJoint() == 0) return false;
    RelationDocumentJoint r = image;
    // The key and ident come from the current link, so the image can change what is linked but not
    // which record is modified.
    r.CleFichier = C_RelDocJoint().CleFichier;
    r.Ident = C_RelDocJoint().Ident;
    return UniteRelDocJoint_->Modifier(&r, CM_MODIFIER_RELATION_DOCUMENT_JOINT_TAF);
}

// Removes the link alone; its document stays, even without other links. DetacherDocumentJoint is
// the one that also deals with the document.
bool SupprimerRelationDocumentJointTAF() {
    if (!T_RelDocJoint() || NumeroRelDocJoint() == 0) return false;
    return UniteRelDocJoint_->Supprimer(CM_SUPPRIMER_RELATION_DOCUMENT_JOINT_TAF);
}

bool SupprimerRelationDocumentJointTAFNumero(uint32_t numero) {
    if (!T_RelDocJoint() || numero == 0) return false;
    TPositionSauvee position(T_RelDocJoint());
    return StockageAllerAuRecord(T_RelDocJoint(), numero) && SupprimerRelationDocumentJointTAF();
}

// Takes the current link off its document. A document with just this link is deleted whole, which
// removes the link and any stored copy; if it has others, or its deletion is refused, the link
// alone goes.
bool DetacherDocumentJoint(void*) {
    if (!T_RelDocJoint() || NumeroRelDocJoint() == 0) return false;
    const uint32_t document = C_RelDocJoint().Document;
    if (RelationsDuDocument(document).size() == 1 && SupprimerDocumentJointNumero(document)) return false;
    SupprimerRelationDocumentJointTAF();
    // False in every case, so that this routine, used as a callback, lets a walk carry on to the
    // next document.
    return false;
}

// Writes the key into the buffer and moves the link cursor; the position is not given back, so the
// link found is the current one afterwards.
bool RelationsTrouverDocumentTravail(uint32_t document, uint32_t travail) {
    if (!T_RelDocJoint()) return false;
    C_RelDocJoint().Travail = travail;
    C_RelDocJoint().Document = document;
    return UniteRelDocJoint_->Chercher(kIndexTravailDocument);
}

// Work 0 is part of the key, so this finds a direct link to the entry and not one that also names
// a work.
bool RelationsTrouverDocumentCahier(uint32_t document, uint32_t entree) { return RelationsTrouverDocumentTravailCahier(document, 0, entree); }

bool RelationsTrouverDocumentTravailCahier(uint32_t document, uint32_t travail, uint32_t entree) {
    if (!T_RelDocJoint()) return false;
    C_RelDocJoint().Entree = entree;
    C_RelDocJoint().Document = document;
    C_RelDocJoint().Travail = travail;
    return UniteRelDocJoint_->Chercher(kIndexEntreeDocumentTravail);
}

bool DocumentJointParcourirRelations(RappelDocumentJoint rappel, void* donnees) {
    if (!T_RelDocJoint() || NumeroDocJoint() == 0) return false;
    TPositionSauvee position(T_RelDocJoint());
    // The list is complete before the first callback, which may therefore delete the link it is
    // given.
    for (uint32_t n : RelationsDuDocument(NumeroDocJoint()))
        if (StockageAllerAuRecord(T_RelDocJoint(), n) && rappel(donnees)) return true;
    return false;
}

uint32_t DocumentJointCompterRelations() {
    if (!T_RelDocJoint() || NumeroDocJoint() == 0) return 0;
    TPositionSauvee position(T_RelDocJoint());
    return uint32_t(RelationsDuDocument(NumeroDocJoint()).size());
}

void DocumentJointListerAutresCahiers(uint32_t entree, LongSet& ensemble) {
    if (!T_RelDocJoint() || NumeroDocJoint() == 0) return;
    TPositionSauvee position(T_RelDocJoint());
    for (uint32_t n : RelationsDuDocument(NumeroDocJoint())) {
        const auto r = LireEnregistrement<RelationDocumentJoint>(n);
        // Leaves out the entry asked about and links with entry 0, which hang on a work alone. The
        // set is added to, not cleared first.
        if (r && r->Entree != entree && r->Entree != 0) LongSetAjouter(r->Entree, ensemble);
    }
}

bool TravailAFaireParcourirDocuments(uint32_t travail, RappelDocumentJoint rappel, void* donnees) {
    // SurDocumentsDesRelations saves the cursor too, but RelationsDe runs before it as an argument
    // and already moves it, hence this outer save.
    TPositionSauvee position(T_RelDocJoint());
    return SurDocumentsDesRelations(RelationsDe(kIndexTravailDocument, &RelationDocumentJoint::Travail, travail),
                                    [](const RelationDocumentJoint&) { return true; }, rappel, donnees);
}

// `filtre` 0 takes every document, 1 files only, 2 URLs only; another value adds nothing. Results
// are appended to whatever the list already holds.
void TravailAFaireListerDocuments(uint32_t travail, TTableauIndices& liste, uint8_t filtre) {
    TPositionSauvee position(T_RelDocJoint());
    for (uint32_t n : RelationsDe(kIndexTravailDocument, &RelationDocumentJoint::Travail, travail)) {
        const auto rel = LireEnregistrement<RelationDocumentJoint>(n);
        const auto doc = rel ? LireEnregistrement<DocumentJoint>(rel->Document) : std::nullopt;
        if (!doc) continue;
        const bool fichier = doc->Nature != kNatureDocumentLien;
        if (filtre == 0 || (filtre == 1 && fichier) || (filtre == 2 && !fichier)) liste.AjouterEnFin(rel->Document);
    }
}

bool CahierDeTexteParcourirDocuments(uint32_t entree, RappelDocumentJoint rappel, void* donnees) {
    TPositionSauvee position(T_RelDocJoint());
    return SurDocumentsDesRelations(RelationsDe(kIndexEntreeRel, &RelationDocumentJoint::Entree, entree),
                                    [](const RelationDocumentJoint&) { return true; }, rappel, donnees);
}

bool CahierDeTexteParcourirDocumentsDirects(uint32_t entree, RappelDocumentJoint rappel, void* donnees) {
    TPositionSauvee position(T_RelDocJoint());
    // This index puts the entry first and then the document, so direct links come in document
    // order; those that also name a work are left out by the test on Travail.
    return SurDocumentsDesRelations(RelationsDe(kIndexEntreeDocumentTravail, &RelationDocumentJoint::Entree, entree),
                                    [](const RelationDocumentJoint& r) { return r.Travail == 0; }, rappel, donnees);
}

uint32_t CahierDeTexteCompterFichiers(uint32_t entree) {
    TPositionSauvee position(T_RelDocJoint());
    return CompterDocumentsDeNature(entree, true);
}

uint32_t CahierDeTexteCompterLiens(uint32_t entree) {
    TPositionSauvee position(T_RelDocJoint());
    return CompterDocumentsDeNature(entree, false);
}

// The entry current at the time of the call is the reference: its subject, group and class are
// read first and the linked entries compared with them. The callback runs with the linked entry
// and its link current, and both cursors are given back at the end.
bool DocumentJointParcourirCahiersFiltres(RappelDocumentJoint rappel, const FiltreCahiersDocument& filtre, void* donnees) {
    if (!T_RelDocJoint() || NumeroDocJoint() == 0 || !UniteCahiersDeTexte().Table()) return false;
    TTableStockage* entrees = UniteCahiersDeTexte().Table();
    TPositionSauvee positionRel(T_RelDocJoint());
    TPositionSauvee positionEntree(entrees);
    uint32_t cahier = 0, matiere = 0, niveau = 0, groupe = 0, classe = 0;
    double date = 0;
    CahierDeTexteInfosCours(cahier, matiere, niveau, date, groupe, classe);
    // Copied because the same variables receive the values of each linked entry in the loop.
    const uint32_t refMatiere = matiere, refGroupe = groupe, refClasse = classe;
    for (uint32_t n : RelationsDuDocument(NumeroDocJoint())) {
        if (!StockageAllerAuRecord(T_RelDocJoint(), n) || !StockageAllerAuRecord(entrees, C_RelDocJoint().Entree)) continue;
        CahierDeTexteInfosCours(cahier, matiere, niveau, date, groupe, classe);
        if (filtre.MemeMatiere && matiere != refMatiere) continue;
        if (filtre.MemeClasseGroupe && (classe != refClasse || groupe != refGroupe)) continue;
        // Both ends are included: with Debut 45000 and Fin 45001, a date of 45001 passes and
        // 45001.5 does not.
        if (date >= filtre.Debut && date <= filtre.Fin && rappel(donnees)) return true;
    }
    return false;
}

bool DocumentJointParcourirCahiersSelonCriteres(bool memeMatiere, bool memeClasseGroupe, double debut, double fin,
                                                RappelDocumentJoint rappel, void* donnees) {
    return DocumentJointParcourirCahiersFiltres(rappel, FiltreCahiersDocument{memeMatiere, memeClasseGroupe, debut, fin}, donnees);
}

// Called before an entry is deleted, while its links can still be found by its number. If document
// 5 has one link and document 6 is also used by another entry, 5 is deleted and 6 loses just this
// link.
void DocumentsJointsSupprimerDocumentsDeLEntree(uint32_t entree) {
    TPositionSauvee positionDoc(T_DocJoint());
    DetacherRelations(RelationsDe(kIndexEntreeRel, &RelationDocumentJoint::Entree, entree));
}

// Same treatment for a work about to be deleted. A link that also names an entry goes too, as the
// whole link record is removed.
void DocumentsJointsSupprimerDocumentsDuTravail(uint32_t travail) {
    TPositionSauvee positionDoc(T_DocJoint());
    DetacherRelations(RelationsDe(kIndexTravailDocument, &RelationDocumentJoint::Travail, travail));
}

void InitialiserDocumentsJoints() {
    ConstruireUnite(UniteDocJoint_, DescriptionDocumentsJoints());
    UniteRelDocJoint_ = std::make_unique<TUniteTable>(DescriptionRelationsDocumentJointTAF());
    UniteRelDocJoint_->Initialiser();
    InscrireUniteTable(".RDT", *UniteRelDocJoint_);
    // The neighbours are looked up once the two units are built, because one of them, .DOJ, is the
    // documents table set up above.
    ProfesseursDocJoint_ = VoisineParTag(".PRO");
    DocumentsDocJoint_ = VoisineParTag(".DOJ");
    EntreesDocJoint_ = VoisineParTag(".CDC");
    TravauxDocJoint_ = VoisineParTag(".TAF");
    EvenementsDe(".CDC").AbonnerAvantSuppression(kAbonneDocumentsJoints, DocumentsJointsSupprimerDocumentsDeLEntree);
    EvenementsDe(".TAF").AbonnerAvantSuppression(kAbonneDocumentsJoints, DocumentsJointsSupprimerDocumentsDuTravail);
    // Gives the number of links and not of distinct documents: one document linked to the entry
    // twice adds 2 here but 1 in CahierDeTexteCompterFichiers.
    EvenementsDe(".CDC").AbonnerCompte(kAbonneDocumentsJoints, kCahierDeTexteDocuments, [](uint32_t entree, double, double) {
        TPositionSauvee position(T_RelDocJoint());
        return uint32_t(RelationsDe(kIndexEntreeRel, &RelationDocumentJoint::Entree, entree).size());
    });
    EvenementsDe(".TAF").AbonnerCompte(kAbonneDocumentsJoints, kTravailAFaireDocuments, [](uint32_t travail, double, double) {
        TPositionSauvee position(T_RelDocJoint());
        return uint32_t(RelationsDe(kIndexTravailDocument, &RelationDocumentJoint::Travail, travail).size());
    });
}

void FinaliserDocumentsJoints() {
    // Subscriptions go first, so that no event can call back into units that are being destroyed.
    EvenementsEnregistrements.Desabonner(kAbonneDocumentsJoints);
    // Leaves the registry before being freed, since the registry was given the unit itself at
    // start-up.
    if (UniteRelDocJoint_) DesinscrireUniteTable(*UniteRelDocJoint_);
    UniteRelDocJoint_.reset();
    UniteDocJoint_.reset();
}

} // namespace tvl
