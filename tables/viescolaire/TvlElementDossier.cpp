/*
 * Keeps the links between pupil files and the records filed in them: an element pairs one file
 * with one record of one of six kinds. Lookups go through two indexes, by file and by (kind,
 * record); they first gather record numbers into a list and then visit them, so the work done on
 * an element may move the cursor or delete. The element and file tables each have one current
 * record that these functions share, which is why most of them save the position first. When a
 * filed record is deleted, a subscription set at initialisation removes its elements and sometimes
 * the emptied file. InitialiserElementsDossier must run before the rest.
 */
#include "tables/viescolaire/TvlElementDossier.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "recordstore/Commandes.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EtatBase.h"
#include "tables/Referentiels.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/VieScolairePourDonnees.h"

namespace tvl {

namespace {

constexpr int kNumeroTableElementDossier = 128;
constexpr int kEmplacementCompteurElementDossier = 128;
constexpr uint32_t kIndexDossier = 2, kIndexCleElementDossier = 3, kIndexGenreElementDossier = 4;
constexpr uint32_t kTailleElementDossier = 20;
constexpr const char* kAbonneElementDossier = "ElementsDossier";
// Indexed by kind, so the order must follow the kElement constants: the codec, the subscriptions
// and DetruireEnregistrementDossier all pick a table by this position.
constexpr const char* kTags[kNombreGenresElementDossier] = {".ABE", ".RET", ".DIS", ".PUN", ".SAN", ".CMO"};

std::unique_ptr<TUniteTable> UniteElementDossier;
// Filled by InitialiserElementsDossier and used by the codec to turn record numbers into idents
// and back. They must be set before any element is read or written.
TableVoisine Dossiers_, Enregistrements_[kNombreGenresElementDossier];

// Null before initialisation and after finalisation; the early returns on a null table throughout
// this code rest on that.
TTableStockage* T_ElementDossier() { return UniteElementDossier ? UniteElementDossier->Table() : nullptr; }
ElementDossier& C_ElementDossier() { return Courant<ElementDossier>(*UniteElementDossier); }
uint32_t NumeroElementDossier() { return T_ElementDossier() ? StockageNumeroRecordCourant(T_ElementDossier()) : 0; }
TTableStockage* TD() { return UniteDossiers().Table(); }

// A kind read from a file that is none of the six points at nothing.
const TableVoisine* TableDuGenreElementDossier(uint8_t genre) { return genre < kNombreGenresElementDossier ? &Enregistrements_[genre] : nullptr; }

// On disk an element names its file and its record by ident, in memory by record number. The kind
// at byte 8 has to be read before the record at byte 12, since it selects the table in which that
// ident is looked up.
bool DecoderElementDossier(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<ElementDossier*>(m);
    r.Ident = LireU32(d);
    r.Dossier = NumeroDepuisIdentLu(Dossiers_, LireU32(d + 4));
    r.Genre = d[8];
    const TableVoisine* table = TableDuGenreElementDossier(r.Genre);
    r.Enregistrement = table ? NumeroDepuisIdentLu(*table, LireU32(d + 12)) : 0;
    r.Web = d[16];
    return true;
}

void CoderElementDossier(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const ElementDossier*>(m);
    // Bytes 9 to 11 and 17 to 19 are written by nothing below, so this clearing is what gives them
    // a fixed value.
    std::memset(d, 0, kTailleElementDossier);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Dossiers_, r.Dossier), d + 4);
    d[8] = r.Genre;
    const TableVoisine* table = TableDuGenreElementDossier(r.Genre);
    // An unknown kind keeps its byte but is written with record 0, matching what the decoder puts
    // in memory for it.
    EcrireU32(table ? IdentPourDisque(*table, r.Enregistrement) : 0, d + 12);
    d[16] = r.Web;
}

// The key parts point into the current record's buffer. A search is therefore made by writing the
// wanted values into that buffer and then calling StockageChercherCle, which overwrites what the
// buffer held.
void DefinirIndexElementDossier(TTableStockage* t) {
    const auto& b = EnregistrementCourant<ElementDossier>(t);
    StockageDefinirIndex(t, kIndexDossier, 1, false);
    StockageDefinirPartieCle(t, kIndexDossier, 1, &b.Dossier, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexGenreElementDossier, 2, false);
    StockageDefinirPartieCle(t, kIndexGenreElementDossier, 1, &b.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexGenreElementDossier, 2, &b.Enregistrement, 4, ComparerCardinal);
}

// Looks at no record: the answer is the same for all elements and depends on the transfer mode
// alone.
bool EcarterElementDossier(const void*, uint32_t, uint32_t) { return ModeTransfert; }

// Returns numbers rather than visiting in place, so callers can delete elements or move the cursor
// while they go through the list. File 0 means no file and gives an empty list, so elements
// attached to nothing are not found this way.
std::vector<uint32_t> DuDossier(uint32_t dossier) {
    std::vector<uint32_t> v;
    if (!T_ElementDossier() || dossier == 0) return v;
    TPositionSauvee position(T_ElementDossier());
    C_ElementDossier().Dossier = dossier;
    StockageChercherCle(T_ElementDossier(), kIndexDossier);
    // The file is compared again at each step because the index runs on into the next file's
    // elements; the first different value ends the walk.
    for (bool ok = StockageStatut > 0; ok && C_ElementDossier().Dossier == dossier; ok = StockageAllerAuSuivant(T_ElementDossier(), kIndexDossier))
        v.push_back(NumeroElementDossier());
    return v;
}

// Same method as DuDossier on the (kind, record) index, but without a test for 0: record 0 lists
// the elements of that kind that point at nothing. The same record may come up several times, in
// one file or in several.
std::vector<uint32_t> De(uint8_t genre, uint32_t numero) {
    std::vector<uint32_t> v;
    if (!T_ElementDossier()) return v;
    TPositionSauvee position(T_ElementDossier());
    C_ElementDossier().Genre = genre;
    C_ElementDossier().Enregistrement = numero;
    StockageChercherCle(T_ElementDossier(), kIndexGenreElementDossier);
    for (bool ok = StockageStatut > 0; ok && C_ElementDossier().Genre == genre && C_ElementDossier().Enregistrement == numero;
         ok = StockageAllerAuSuivant(T_ElementDossier(), kIndexGenreElementDossier))
        v.push_back(NumeroElementDossier());
    return v;
}

// The callback finds its element as the current one. Returning true stops the visit and makes the
// result true; false means that the list was exhausted. A number that can no longer be reached is
// skipped without calling back.
bool VisiterElementDossier(const std::vector<uint32_t>& liste, RappelElementDossier rappel, void* donnees) {
    if (!T_ElementDossier()) return false;
    TPositionSauvee position(T_ElementDossier());
    for (uint32_t n : liste)
        if (StockageAllerAuRecord(T_ElementDossier(), n) && rappel(donnees)) return true;
    return false;
}

// Gives 0 without a file table, which DuDossier then turns into an empty list.
uint32_t DossierCourant_() { return TD() ? StockageNumeroRecordCourant(TD()) : 0; }

bool LireElementDossier(uint8_t genre, uint32_t numero, FicheDiscipline& fiche) { return LireFicheDiscipline(genre, numero, fiche); }

// The element's file, its elements, and the communications among them.
struct ContenuDossier {
    uint32_t Elements = 0;
    // Leaves out the element passed to Contenu, as Communications does, whereas Elements counts
    // it.
    bool AutresQueCommunications = false;
    std::set<uint32_t> Communications;
};
// For a file holding punishment element e and communications 7 and 9, Contenu(file, e) gives
// Elements 3, Communications {7, 9} and AutresQueCommunications false. Elements equal to 1 means
// that e is alone in its file.
ContenuDossier Contenu(uint32_t dossier, uint32_t element) {
    ContenuDossier c;
    TPositionSauvee position(T_ElementDossier());
    for (uint32_t n : DuDossier(dossier)) {
        if (!StockageAllerAuRecord(T_ElementDossier(), n)) continue;
        ++c.Elements;
        if (n == element) continue;
        if (C_ElementDossier().Genre == kElementCommunication) c.Communications.insert(C_ElementDossier().Enregistrement);
        else c.AutresQueCommunications = true;
    }
    return c;
}

} // namespace

DescriptionTable DescriptionElementsDossier() {
    DescriptionTable d;
    DecrireEnregistrement<ElementDossier>(d);
    d.Tag = ".EDO";
    d.NumeroTable = kNumeroTableElementDossier;
    d.EmplacementCompteur = kEmplacementCompteurElementDossier;
    d.OctetCommande = 0x8A;
    d.TailleDisque = kTailleElementDossier;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleElementDossier, DecoderElementDossier}};
    d.Coder = CoderElementDossier;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexElementDossier;
    d.IndexNom = kIndexDossier;
    d.IndexCleFichier = kIndexCleElementDossier;
    d.FusionEnTransfert = false;
    d.Ecarter = EcarterElementDossier;
    return d;
}

void ElementDossierVider(ElementDossier& r) { std::memset(&r, 0, sizeof r); }

TVL_DEFINIR_UNITE(ElementDossier, ElementsDossier, ElementDossierCourant, *UniteElementDossier)

uint32_t ElementsDossierNombre() { return UniteElementDossier->Compter(); }

// Leaves the cursor on the element found, unlike the counting and visiting functions, and the
// search overwrites the current buffer even when it fails. Note the argument order, number then
// kind: it is the reverse of ElementsDossierCompterDe, and since both are integers a swapped call
// still compiles.
bool ElementsDossierTrouverDe(uint32_t numero, uint8_t genre) {
    if (!T_ElementDossier()) return false;
    C_ElementDossier().Genre = genre;
    C_ElementDossier().Enregistrement = numero;
    StockageChercherCle(T_ElementDossier(), kIndexGenreElementDossier);
    return StockageStatut > 0 && C_ElementDossier().Genre == genre && C_ElementDossier().Enregistrement == numero;
}

uint32_t ElementsDossierCompterDe(uint8_t genre, uint32_t numero) { return uint32_t(De(genre, numero).size()); }

std::vector<uint32_t> ElementsDuDossier(uint32_t dossier) { return DuDossier(dossier); }

uint32_t DossierNombreElements() { return uint32_t(DuDossier(DossierCourant_()).size()); }

bool DossierContientSanction() { return DossierContientSanctionDe(DossierCourant_()); }

bool DossierContientSanctionDe(uint32_t dossier) {
    return VisiterElementDossier(DuDossier(dossier), [](void*) { return ElementDossierCourant().Genre == kElementSanction; }, nullptr);
}

// Gives the first non-zero web value among the current file's elements: with flags 0, 0, 1 the
// visit stops at the third and returns 1. An empty file gives 0.
uint8_t DossierAElementWeb() {
    uint8_t web = 0;
    VisiterElementDossier(DuDossier(DossierCourant_()),
            [](void* p) {
                *static_cast<uint8_t*>(p) = ElementDossierCourant().Web;
                return ElementDossierCourant().Web != 0;
            },
            &web);
    return web;
}

uint32_t DossierCompterPunitionsLiees() { return DossierCompterPunitionsLieesDe(DossierCourant_()); }

uint32_t DossierCompterPunitionsLieesDe(uint32_t dossier) {
    std::set<uint32_t> punitions;
    VisiterElementDossier(DuDossier(dossier),
            [](void* p) {
                FicheDiscipline fiche;
                // only those the file's deletion takes: a punishment another file holds stays; one filed
                // twice here is one punishment
                const ElementDossier& e = ElementDossierCourant();
                // e refers to the current element's buffer, and ElementsDossierTousDans moves that
                // same cursor. The insertion that follows relies on the position having been
                // restored by then.
                if (e.Genre == kElementPunition && LireElementDossier(kElementPunition, e.Enregistrement, fiche) &&
                    ObjetDossierOuvreDossier(fiche.Objet) && ElementsDossierTousDans(kElementPunition, e.Enregistrement, e.Dossier))
                    static_cast<std::set<uint32_t>*>(p)->insert(e.Enregistrement);
                // Never stops the visit, since the whole file has to be counted.
                return false;
            },
            &punitions);
    // If punishment 5 is filed twice here and punishment 8 is also in another file, the result is
    // 1, provided the object of 5 opens a file.
    return uint32_t(punitions.size());
}

// Also true when the record has no element at all, so a true answer does not prove that the file
// holds the record.
bool ElementsDossierTousDans(uint8_t genre, uint32_t numero, uint32_t dossier) {
    if (!T_ElementDossier()) return true;
    TPositionSauvee position(T_ElementDossier());
    for (uint32_t n : De(genre, numero))
        if (StockageAllerAuRecord(T_ElementDossier(), n) && C_ElementDossier().Dossier != dossier) return false;
    return true;
}

bool DossierParcourirElements(RappelElementDossier rappel, void* donnees) {
    return VisiterElementDossier(DuDossier(DossierCourant_()), rappel, donnees);
}

bool ElementsDossierParcourirDe(uint8_t genre, uint32_t numero, RappelElementDossier rappel, void* donnees) {
    return VisiterElementDossier(De(genre, numero), rappel, donnees);
}

// The callback has the element type but runs with the file table placed on each file, so it should
// read the current file, not the current element. The set makes a file come up once even when it
// holds the record twice.
bool DossiersParcourirDeLElement(uint8_t genre, uint32_t numero, RappelElementDossier rappel, void* donnees) {
    if (!T_ElementDossier() || !TD()) return false;
    std::set<uint32_t> dossiers;
    {
        // The inner block ends before the callbacks start, so the element cursor is already back
        // in its place when they run.
        TPositionSauvee position(T_ElementDossier());
        for (uint32_t n : De(genre, numero))
            if (StockageAllerAuRecord(T_ElementDossier(), n) && C_ElementDossier().Dossier != 0) dossiers.insert(C_ElementDossier().Dossier);
    }
    TPositionSauvee position(TD());
    for (uint32_t d : dossiers)
        if (StockageAllerAuRecord(TD(), d) && rappel(donnees)) return true;
    return false;
}

bool ElementDossierCreer(const ElementDossier& r) {
    if (!T_ElementDossier()) return false;
    ElementDossier copie = r;
    // A caller may pass a record copied from the table; its file key must not follow into the new
    // one.
    copie.CleFichier = 0;
    return UniteElementDossier->Creer(&copie, CM_CREER_ELEMENT_DOSSIER);
}

// Acts on the current element. Setting the flag also sets it on the file, while clearing it leaves
// the file's flag as it is. Subscribers and the network are told only after the write has
// succeeded.
bool ElementDossierModifierWeb(uint8_t web) {
    if (!T_ElementDossier() || NumeroElementDossier() == 0 || ReseauRefuserChangement()) return false;
    TCommandeEnCours cmd(CM_MODIFIER_WEB_ELEMENT_DOSSIER);
    TCrochetTable crochet;
    // Kept because updating the file may move the element cursor; the number is used to come back
    // before the file key is read for the network signal.
    const uint32_t element = NumeroElementDossier();
    C_ElementDossier().Web = web;
    StockageModifierRecord(T_ElementDossier());
    if (StockageStatut != 0) return false;
    // A published element publishes its file, not the file's other elements.
    if (web != 0) DossierModifierWebDe(C_ElementDossier().Dossier, web, false);
    StockageAllerAuRecord(T_ElementDossier(), element);
    ReseauTables.Signaler(kOperationModification, UniteElementDossier->IndexRegistre(), static_cast<uint32_t>(C_ElementDossier().CleFichier));
    FichierBaseDonnees.MarquerBaseModifiee();
    UniteElementDossier->AnnoncerModification(element, Modification{});
    return true;
}

bool ElementDossierModifierWebDe(uint32_t element, uint8_t web) {
    if (!T_ElementDossier() || element == 0) return false;
    TPositionSauvee position(T_ElementDossier());
    return StockageAllerAuRecord(T_ElementDossier(), element) && ElementDossierModifierWeb(web);
}

void ElementDossierSupprimer() {
    if (T_ElementDossier() && NumeroElementDossier() != 0) UniteElementDossier->Supprimer(CM_SUPPRIMER_ELEMENT_DOSSIER);
}

// True means that the element was found, not that its removal was confirmed.
bool ElementsDossierSupprimerParNumero(uint32_t numero) {
    if (!T_ElementDossier() || numero == 0) return false;
    TPositionSauvee position(T_ElementDossier());
    if (!StockageAllerAuRecord(T_ElementDossier(), numero)) return false;
    ElementDossierSupprimer();
    return true;
}

void ElementsDossierSupprimerDuTableau(LongSet& ensemble) {
    if (!T_ElementDossier() || ensemble.Nombre == 0) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_ELEMENTDOSSIER_DU_TABLEAU);
    TCrochetTable crochet;
    // The callback answers true for a number whose element could not be reached, the opposite of
    // ElementsDossierSupprimerParNumero.
    TraiterEnsemble(ensemble, [](uint32_t n) { return !ElementsDossierSupprimerParNumero(n); });
}

// Removes the record's elements in all files. For a punishment or a sanction, a file with the same
// object as the record goes too once its last element has left. With object 12 on both, a file
// holding only that punishment is deleted; if it also holds a communication it stays, and so does
// an emptied file whose object differs.
void ElementsDossierSupprimerDe(uint8_t genre, uint32_t numero) {
    if (!T_ElementDossier() || !TD()) return;
    FicheDiscipline fiche;
    const bool lu = (genre == kElementPunition || genre == kElementSanction) && LireElementDossier(genre, numero, fiche);
    TPositionSauvee position(TD());
    for (uint32_t e : De(genre, numero)) {
        if (!StockageAllerAuRecord(T_ElementDossier(), e)) continue;
        const uint32_t dossier = C_ElementDossier().Dossier;
        // Settled before the element is removed, while its file number has just been read. The
        // file must be made current first, since DossierCourant reads the cursor's record.
        const bool aller = lu && dossier != 0 && StockageAllerAuRecord(TD(), dossier) && DossierCourant().Objet == fiche.Objet;
        ElementDossierSupprimer();
        // The element is removed before its file, so the file's deletion finds no element leading
        // back to this record.
        if (aller && DuDossier(dossier).empty()) DossiersSupprimerParNumero(dossier);
    }
}

// Adds the communication once to each distinct file holding the record, even if a file holds it
// twice. No check is made for an element already there, so a second call with the same
// communication asks for a second one.
void DossiersAttacherCommunication(uint8_t genre, uint32_t numero, uint32_t communication) {
    if (!T_ElementDossier() || communication == 0 || numero == 0) return;
    std::set<uint32_t> dossiers;
    {
        TPositionSauvee position(T_ElementDossier());
        for (uint32_t n : De(genre, numero))
            if (StockageAllerAuRecord(T_ElementDossier(), n) && C_ElementDossier().Dossier != 0) dossiers.insert(C_ElementDossier().Dossier);
    }
    // Creation starts only after the files are gathered, because the new elements enter the
    // indexes that the search reads.
    for (uint32_t d : dossiers) {
        ElementDossier e;
        ElementDossierVider(e);
        e.Dossier = d;
        e.Genre = kElementCommunication;
        e.Enregistrement = communication;
        ElementDossierCreer(e);
    }
}

// For a punishment with several elements, deletes the files that add nothing: those holding it
// alone, and those whose other elements are just the same communications as the previous file that
// did not hold it alone. With files A {P}, B {P, 7} and C {P, 7}, A and C are deleted and B stays.
void DossiersDedoublonnerPunitions() {
    TUniteTable* punitions = UniteParTag(".PUN");
    if (!T_ElementDossier() || !TD() || !punitions || !punitions->Table()) return;
    std::vector<uint32_t> liste;
    // Listed in full first, since deleting files below may change the punishment table during the
    // walk.
    ParcourirNumeros(punitions->Table(), [&] {
        liste.push_back(StockageNumeroRecordCourant(punitions->Table()));
        return false;
    });
    TPositionSauvee p1(punitions->Table()), p2(T_ElementDossier()), p3(TD());
    for (uint32_t punition : liste) {
        const std::vector<uint32_t> elements = De(kElementPunition, punition);
        if (elements.size() < 2) continue;
        std::set<uint32_t> precedentes;
        std::vector<uint32_t> doublons;
        for (uint32_t e : elements) {
            if (!StockageAllerAuRecord(T_ElementDossier(), e)) continue;
            const ContenuDossier c = Contenu(C_ElementDossier().Dossier, e);
            const bool seul = c.Elements == 1;
            if (seul || (!c.AutresQueCommunications && c.Communications == precedentes)) doublons.push_back(e);
            // Files holding the punishment alone are not remembered, so one lying between two
            // identical files does not hide their likeness.
            if (!seul) precedentes = c.Communications;
        }
        std::sort(doublons.begin(), doublons.end());
        // One file must remain, or the last deletion would take the punishment with it. The sort
        // makes the survivor the highest element number: if 14 and 31 are both alone in their
        // files, 31 is kept and the file of 14 goes.
        if (doublons.size() == elements.size()) doublons.pop_back();
        for (uint32_t e : doublons) {
            // An earlier deletion in this loop may already have removed the element.
            if (!StockageAllerAuRecord(T_ElementDossier(), e)) continue;
            DossiersSupprimerParNumero(C_ElementDossier().Dossier);
        }
    }
}

// Gives punishments and sanctions one common form: pupil, object and date, the date being
// DateDemande for a punishment and Date for a sanction. Other kinds, number 0 and unreachable
// records return false and leave fiche untouched.
bool LireFicheDiscipline(uint8_t genre, uint32_t numero, FicheDiscipline& fiche) {
    if (genre != kElementPunition && genre != kElementSanction) return false;
    TTableStockage* t = (genre == kElementPunition ? UnitePunitions() : UniteSanctions()).Table();
    if (!t || numero == 0) return false;
    TPositionSauvee position(t);
    if (!StockageAllerAuRecord(t, numero)) return false;
    if (genre == kElementPunition) {
        // p refers to the current record, so its values must be copied into fiche before the saved
        // position is restored on return.
        const Punition& p = PunitionCourante();
        fiche = {p.Eleve, p.ObjetDossier, p.DateDemande};
    } else {
        const Sanction& s = SanctionCourante();
        fiche = {s.Eleve, s.ObjetDossier, s.Date};
    }
    return true;
}

// Destroys the current record of that kind's table, so the caller must have placed the cursor on
// it. Three kinds have their own destroy function; the others go through the table found by tag,
// and an unknown kind does nothing.
void DetruireEnregistrementDossier(uint8_t genre) {
    switch (genre) {
    case kElementPunition: PunitionDetruire(); return;
    case kElementSanction: SanctionDetruire(); return;
    case kElementCommunication: CommunicationDetruire(); return;
    default: break;
    }
    TUniteTable* u = genre < kNombreGenresElementDossier ? UniteParTag(kTags[genre]) : nullptr;
    if (u && u->Table()) u->Supprimer(u->Commande(3, 0));
}

void InitialiserElementsDossier() {
    ConstruireUnite(UniteElementDossier, DescriptionElementsDossier());
    Dossiers_ = VoisineParTag(".DOS");
    for (uint8_t g = 0; g < kNombreGenresElementDossier; ++g) Enregistrements_[g] = VoisineParTag(kTags[g]);
    // A record's elements leave with it; an absence's before its follow-ups.
    EvenementsDe(kTags[kElementAbsence]).AbonnerAvantSuppression(kAbonneElementDossier, [](uint32_t numero) { ElementsDossierSupprimerDe(kElementAbsence, numero); });
    // Starts after absence, which is subscribed above, so that no kind is handled twice. g is
    // captured by value because the callback runs long after the loop has ended.
    for (uint8_t g = kElementRetard; g < kNombreGenresElementDossier; ++g)
        EvenementsDe(kTags[g]).AbonnerSuppression(kAbonneElementDossier, [g](uint32_t numero) { ElementsDossierSupprimerDe(g, numero); });
}

void FinaliserElementsDossier() {
    // Subscriptions are dropped under their shared name before the table is freed, so later
    // deletions elsewhere no longer call in here.
    EvenementsEnregistrements.Desabonner(kAbonneElementDossier);
    UniteElementDossier.reset();
}

} // namespace tvl
