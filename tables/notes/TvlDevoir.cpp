/*
 * Stores the tests of the ".DEV" table, moves them between memory and the file layouts, and keeps
 * their mean and spreads in step with the marks. Much of the code works on the table's current
 * record, so a caller positions the cursor first and helpers that visit other tests put it back.
 * Changes to saved fields pass through Muter, which reopens the record inside an update bracket,
 * then RecrireDevoir, which stores and announces it; the two extraction flags go straight to the
 * store. A new mean or coefficient is carried on to the teacher's sums, which are found through
 * the test's links, so links must exist before a contribution is added and still exist when it is
 * withdrawn.
 */
#include "tables/notes/TvlDevoir.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <set>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "foundation/NombreAleatoire.h"
#include "recordstore/Commandes.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetQa.h"
#include "tables/EcritureFusionnee.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/NotesPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/notes/TvlRelationProfMetaMatiere.h"
#include "tables/services/TvlService.h"

namespace tvl {

// Counts of the tests taken from a teacher's file and of those newly made from it.
// InitialiserDevoirs resets both; VerifierCoherenceDevoir takes one off the first when a test it
// has to drop was counted there.
uint32_t DevoirsLusParTransfert = 0, DevoirsCreesParTransfert = 0;

namespace {

// These numbers are part of the agreement with the table unit: DefinirIndexDevoir fills in 2, 3, 4
// and 6, while 5 is handed over as IndexCleFichier in the description.
constexpr uint32_t kIndexIdent = 1, kIndexServiceDate = 2, kIndexDateDevoir = 3, kIndexExtraits = 4, kIndexCleDevoir = 5,
                   kIndexDateCreation = 6;
// The current layouts of the base and of the per-table files both take this size, yet their fields
// lie at different offsets: the scale is at 64 in the first and at 62 in the second.
constexpr uint32_t kTailleDisqueDevoir = 80;
constexpr int kNumeroTableDevoir = 45;
constexpr int kCompteurDevoir = 42;

std::unique_ptr<TUniteTable> UniteDevoir;
// Files name a service by its identifier, memory by its record number; this neighbour makes the
// conversion both ways. It is set by InitialiserDevoirs, so no record can be decoded before that.
TableVoisine ServicesDevoir;

// Null before InitialiserDevoirs and after FinaliserDevoirs, which is why so many functions test
// it first.
TTableStockage* TableDevoir() { return UniteDevoir ? UniteDevoir->Table() : nullptr; }
// A reference into the table's one buffer, not a copy: after a cursor move it shows another test.
// Code that needs old values across a move copies them first. The unit must exist.
Devoir& C_Devoir() { return Courant<Devoir>(*UniteDevoir); }
// 0 stands for no current test, or no table.
uint32_t NumDevoir() { return TableDevoir() ? StockageNumeroRecordCourant(TableDevoir()) : 0; }

// A new test has no mean until marks are counted, and is shown in the lists and the period at
// once, whatever filter is in force.
void InitialiserChampsDevoir(void* m) {
    auto& r = *static_cast<Devoir*>(m);
    r.Moyenne = kNoteSansValeur;
    r.EstExtraitListe = 1;
    r.EstExtraitPeriode = 1;
}

// Defaults of a record read from an older layout.
void DefautsFlux(Devoir& r) { r.Bareme = kNoteVingt; }

// The first byte is the length and the text follows. The length is capped at the capacity n, so a
// damaged length byte cannot make the read run past the field.
std::string TexteCourtDevoir(const uint8_t* s, size_t n) { return std::string(reinterpret_cast<const char*>(s + 1), std::min<size_t>(s[0], n)); }
// The whole field is cleared before the copy, so equal texts give equal bytes; the comparisons
// with memcmp further down depend on it. With n = 20, a text of 25 bytes keeps its first 20 and
// the length byte says 20.
void AffecterCourt(uint8_t* s, size_t n, const std::string& texte) {
    const size_t l = std::min(texte.size(), n);
    std::memset(s, 0, n + 1);
    s[0] = static_cast<uint8_t>(l);
    std::memcpy(s + 1, texte.data(), l);
}
// A comment read from disk keeps no byte past its length, and no length past its capacity.
void LireCommentaire(const uint8_t* d, Devoir& r) { AffecterCourt(r.Commentaire, kLongueurCommentaireDevoir, TexteCourtDevoir(d, kLongueurCommentaireDevoir)); }

// The first 40 bytes, common to every layout but for the optional flags.
void LireDebutDevoir(const uint8_t* d, Devoir& r) {
    r.Ident = LireU32(d);
    // The file's identifier becomes a record number here, so the services must be there to be
    // looked up when tests are decoded.
    r.Service = NumeroDepuisIdentLu(ServicesDevoir, LireU32(d + 4));
    r.Date = LireDouble(d + 8);
    r.Coefficient = LireU16(d + 16);
    // The 11 bytes fill 18 to 28; byte 29 belongs to no field and the mean starts at 30.
    std::memcpy(r.Reserve, d + 18, 11);
    r.Moyenne = LireU16(d + 30);
    r.EcartSuperieur = LireU16(d + 32);
    r.EcartInferieur = LireU16(d + 34);
    r.Supprime = d[36];
    r.Verrouille = d[37];
}

// The mirror of LireDebutDevoir, plus the two optional flags at 38 and 39. The reader leaves those
// to its callers because the oldest layouts do not have both.
void EcrireDebut(const Devoir& r, uint8_t* d) {
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(ServicesDevoir, r.Service), d + 4);
    EcrireDouble(r.Date, d + 8);
    EcrireU16(r.Coefficient, d + 16);
    std::memcpy(d + 18, r.Reserve, 11);
    EcrireU16(r.Moyenne, d + 30);
    EcrireU16(r.EcartSuperieur, d + 32);
    EcrireU16(r.EcartInferieur, d + 34);
    d[36] = r.Supprime;
    d[37] = r.Verrouille;
    d[38] = r.Facultatif;
    d[39] = r.FacultatifCommeBonus;
}

// Spreads that are codes hold nothing the statistics could use.
void NettoyerEcarts(Devoir& r) {
    if (!NoteEstNumerique(r.EcartSuperieur)) r.EcartSuperieur = 0;
    if (!NoteEstNumerique(r.EcartInferieur)) r.EcartInferieur = 0;
}

// ---- the single-file base's layouts

bool DecoderBase40Devoir(const uint8_t* d, void* m, const DescriptionTable&) {
    // Bytes 38 and 39 are not read in this layout: the optional flags keep what the record held
    // before decoding. The scale is not in the file either, so it is set to twenty first.
    auto& r = *static_cast<Devoir*>(m);
    DefautsFlux(r);
    LireDebutDevoir(d, r);
    NettoyerEcarts(r);
    return true;
}

// Same image as the layout before it, with byte 38 now meaningful. Byte 39 is still left alone.
bool DecoderBase40Facultatif(const uint8_t* d, void* m, const DescriptionTable& t) {
    DecoderBase40Devoir(d, m, t);
    static_cast<Devoir*>(m)->Facultatif = d[38];
    return true;
}

// There is no imported flag in this layout, so the comment begins at 42, one byte earlier than in
// LireSuite64. Reading one layout with the other's decoder would shift the comment's length byte.
bool DecoderBase64AncienDevoir(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Devoir*>(m);
    DefautsFlux(r);
    LireDebutDevoir(d, r);
    r.Facultatif = d[38];
    r.FacultatifCommeBonus = d[39];
    r.EstExtraitListe = d[40];
    r.EstExtraitPeriode = d[41];
    LireCommentaire(d + 42, r);
    NettoyerEcarts(r);
    return true;
}

// The part shared by the later 64-byte layout and the 80-byte one. The comment takes 21 bytes from
// 43, length byte included, and so ends at 63, just before the scale of the 80-byte layout.
void LireSuite64(const uint8_t* d, Devoir& r) {
    LireDebutDevoir(d, r);
    r.Facultatif = d[38];
    r.FacultatifCommeBonus = d[39];
    r.EstExtraitListe = d[40];
    r.EstExtraitPeriode = d[41];
    r.Importe = d[42];
    LireCommentaire(d + 43, r);
}

bool DecoderBase64Devoir(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Devoir*>(m);
    DefautsFlux(r);
    LireSuite64(d, r);
    NettoyerEcarts(r);
    return true;
}

// Needs no default for the scale, as the file carries it. Bytes 68 to 71 are not read; the
// creation moment starts at 72.
bool DecoderBase80Devoir(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Devoir*>(m);
    LireSuite64(d, r);
    r.Bareme = LireU16(d + 64);
    r.RamenerSur20 = d[66];
    r.ModificationClient = d[67];
    r.DateCreation = LireDouble(d + 72);
    NettoyerEcarts(r);
    return true;
}

// Writes what DecoderBase80Devoir reads: an offset changed in one must be changed in the other,
// and a new layout entry added for files already written.
void CoderBaseDevoir(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Devoir*>(m);
    EcrireDebut(r, d);
    d[40] = r.EstExtraitListe;
    d[41] = r.EstExtraitPeriode;
    // A teacher's file carries the school's tests as imported ones; the table keeps 0.
    d[42] = EnregistrementParListe && ModeTransfert ? 1 : r.Importe;
    std::memcpy(d + 43, r.Commentaire, 21);
    EcrireU16(r.Bareme, d + 64);
    d[66] = r.RamenerSur20;
    d[67] = r.ModificationClient;
    EcrireDouble(r.DateCreation, d + 72);
}

// ---- the per-table files' layouts: no working flags; a creation is listed, out of the period,
// a change keeps the flags the record has here.

void LireReseau(const uint8_t* d, Devoir& r) {
    // The two working flags are absent from these files, so they are settled at the end from where
    // the record comes from and from the operation being decoded.
    const uint8_t liste = r.EstExtraitListe, periode = r.EstExtraitPeriode;
    LireDebutDevoir(d, r);
    r.Facultatif = d[38];
    r.FacultatifCommeBonus = d[39];
    r.Importe = d[40];
    LireCommentaire(d + 41, r);
    // Three cases: a creation from a table file gives listed 1 and period 0; a change from a table
    // file keeps both flags; anything decoded from elsewhere gets 1 and 1, even when the operation
    // is a change.
    if (OperationDecodee == kOperationCreation || !DecodageDepuisFichierTable) {
        r.EstExtraitListe = 1;
        r.EstExtraitPeriode = DecodageDepuisFichierTable ? 0 : 1;
    } else {
        r.EstExtraitListe = liste;
        r.EstExtraitPeriode = periode;
    }
}

// Without the two working flags the fields from the imported flag to the client flag lie two bytes
// lower than in the base layout, the scale at 62 instead of 64. The creation moment stays at 72 in
// both.
bool DecoderReseau80(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Devoir*>(m);
    LireReseau(d, r);
    r.Bareme = LireU16(d + 62);
    r.RamenerSur20 = d[64];
    r.ModificationClient = d[65];
    r.DateCreation = LireDouble(d + 72);
    return true;
}

bool DecoderReseau64(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Devoir*>(m);
    LireReseau(d, r);
    r.Bareme = kNoteVingt;
    r.RamenerSur20 = 0;
    r.ModificationClient = 0;
    r.DateCreation = 0;
    return true;
}

// The counterpart of DecoderReseau80. Bytes 66 to 71 are not written here.
void CoderReseau(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Devoir*>(m);
    EcrireDebut(r, d);
    d[40] = r.Importe;
    std::memcpy(d + 41, r.Commentaire, 21);
    EcrireU16(r.Bareme, d + 62);
    d[64] = r.RamenerSur20;
    d[65] = r.ModificationClient;
    EcrireDouble(r.DateCreation, d + 72);
}

// Compares without tolerance, because two tests made one millisecond apart must remain distinct
// keys. The values are copied out, so the pointers need no alignment.
int32_t ComparerReelsExacts(const void* a, const void* b, uint32_t) {
    double x, y;
    std::memcpy(&x, a, 8);
    std::memcpy(&y, b, 8);
    return x < y ? -1 : (y < x ? 1 : 0);
}

// Key parts are given as addresses inside the record buffer. That is why a search first puts the
// wanted values in the buffer, and so overwrites what it showed.
void DefinirIndexDevoir(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Devoir>(t);
    StockageDefinirIndex(t, kIndexServiceDate, 3, false);
    StockageDefinirPartieCle(t, kIndexServiceDate, 1, &b.Supprime, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexServiceDate, 2, &b.Service, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexServiceDate, 3, &b.Date, 8, ComparerReelsExacts);
    StockageDefinirIndex(t, kIndexDateDevoir, 2, false);
    StockageDefinirPartieCle(t, kIndexDateDevoir, 1, &b.Supprime, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexDateDevoir, 2, &b.Date, 8, ComparerReelsExacts);
    StockageDefinirIndex(t, kIndexExtraits, 2, false);
    // Both flags are compared in inverse order, so the tests of the selected period come ahead of
    // the others in this index.
    StockageDefinirPartieCle(t, kIndexExtraits, 1, &b.EstExtraitPeriode, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexExtraits, 2, &b.EstExtraitListe, 1, ComparerOctetInverse);
    // The service is the second part of the key, so tests sharing a creation moment are ordered by
    // it; DevoirsTrouverParDateCreation uses this by searching with service 0.
    StockageDefinirIndex(t, kIndexDateCreation, 2, false);
    StockageDefinirPartieCle(t, kIndexDateCreation, 1, &b.DateCreation, 8, ComparerReelsExacts);
    StockageDefinirPartieCle(t, kIndexDateCreation, 2, &b.Service, 4, ComparerCardinal);
}

// ---- the change choreography

// Rewrites the buffer over the current record: journalled, the base marked, announced.
bool RecrireDevoir() {
    const uint32_t numero = NumDevoir();
    if (ReseauRefuserChangement()) {
        // the buffer shows the record as it stays
        StockageAllerAuRecord(TableDevoir(), numero);
        return false;
    }
    StockageModifierRecord(TableDevoir());
    if (StockageStatut != 0) {
        // Going back to the record sets the status again, so the failure is kept aside and put
        // back for the caller to read.
        const int32_t statut = StockageStatut;
        StockageAllerAuRecord(TableDevoir(), numero);
        StockageStatut = statut;
        return false;
    }
    // Reached only once the store has accepted the record: a refused or failed write is neither
    // signalled to the other stations nor announced to subscribers.
    ReseauTables.Signaler(kOperationModification, UniteDevoir->IndexRegistre(), static_cast<uint32_t>(C_Devoir().CleFichier));
    FichierBaseDonnees.MarquerBaseModifiee();
    UniteDevoir->AnnoncerModification(numero, Modification{});
    return true;
}

// Pushes the command, opens the bracket and finds the current test again: the other stations'
// changes applied at the opening may have deleted it, and then nothing is done. `changer` answers
// False to leave the record as it is.
template <class F>
bool Muter(uint32_t commande, F&& changer) {
    if (!TableDevoir() || NumDevoir() == 0) return false;
    // The number finds the record again after the bracket opens, and the identifier proves that it
    // is still the same test and not another one at that number.
    const uint32_t numero = NumDevoir(), ident = C_Devoir().Ident;
    // 0: the caller runs under its own command already.
    std::optional<TCommandeEnCours> cmd;
    // Built before the bracket, so destroyed after it: the bracket closes while the command is
    // still in force.
    if (commande) cmd.emplace(commande);
    TCrochetTable crochet;
    if (!StockageAllerAuRecord(TableDevoir(), numero) || C_Devoir().Ident != ident) return false;
    // The callable works directly on the buffer. One that answers False must leave the record
    // untouched, or the buffer would show values that were not stored.
    if (!changer(C_Devoir())) return false;
    return RecrireDevoir();
}

// An equal value writes nothing and answers False, so False does not mean failure alone. The
// comparison is made inside the bracket, against the record as the other stations left it.
template <class T>
bool MuterChamp(uint32_t commande, T Devoir::*champ, T valeur) {
    return Muter(commande, [&](Devoir& r) {
        if (r.*champ == valeur) return false;
        r.*champ = valeur;
        return true;
    });
}

StatistiquesDevoir StatistiquesDuRecord(const Devoir& r) { return {r.Moyenne, r.EcartSuperieur, r.EcartInferieur}; }

// The current test's contribution to its teacher's statistics taken from one coefficient to another
// (a missing record is not made).
void DeplacerContribution(TNote ancien, TNote nouveau) {
    const uint32_t devoir = NumDevoir();
    const StatistiquesDevoir s = StatistiquesDuRecord(C_Devoir());
    // A test without a numeric mean has put nothing in the teacher's sums, so there is nothing to
    // move.
    if (!NoteEstNumerique(s.Moyenne) || !UniteRelationsProfMetaMatiere().Table()) return;
    TPositionSauvee position(UniteRelationsProfMetaMatiere().Table());
    if (!RelationProfMetaMatiereDuDevoir(devoir, false)) return;
    RelationProfMetaMatiere r = RelationProfMetaMatiereCourante();
    // ContribuerDevoir takes a single coefficient, hence two calls. From coefficient 1 to 2, the
    // first withdraws the test's figures at weight 1 and the second adds the same figures at
    // weight 2.
    ContribuerDevoir(r.Sommes, s, StatistiquesDevoir{}, ancien);
    ContribuerDevoir(r.Sommes, StatistiquesDevoir{}, s, nouveau);
    RelationProfMetaMatiereModifier(r);
}

// Runs the action with the given test current, then restores the cursor. For number 0 or a missing
// test the action is not run, so the value a caller sets beforehand is its answer in that case.
template <class F>
void SurDevoirDevoir(uint32_t devoir, F&& action) {
    if (!TableDevoir() || devoir == 0) return;
    TPositionSauvee position(TableDevoir());
    if (StockageAllerAuRecord(TableDevoir(), devoir)) action();
}

// The live links (ordinary services) of the current test, by record number of the link.
std::vector<uint32_t> LiensVivants() {
    // The numbers are gathered before anything is done with them, since callers change or delete
    // links and would disturb a walk in progress. Each caller therefore checks that a link still
    // exists.
    std::vector<uint32_t> liens;
    PourChaqueRelationDevoirServiceDuDevoir(
        [](void* l) {
            static_cast<std::vector<uint32_t>*>(l)->push_back(NumeroCourant(UniteRelationsDevoirService()));
            return false;
        },
        &liens);
    return liens;
}

// Answers 0 when the link has gone.
uint32_t ServiceDuLienDevoir(uint32_t lien) {
    uint32_t service = 0;
    SurEnregistrement(UniteRelationsDevoirService(), lien, [&] { service = RelationDevoirServiceCourante().Service; });
    return service;
}

bool DevoirExiste(uint32_t devoir) {
    if (!TableDevoir() || devoir == 0) return false;
    TPositionSauvee position(TableDevoir());
    return StockageAllerAuRecord(TableDevoir(), devoir);
}

// Joins two draws, the first shifted up by 16 bits, and reduces them to 0..n-1: for n = 24 the
// result runs from 0 to 23. With n = 0 it answers 0 and avoids a division by zero.
uint32_t HasardLong(uint32_t n) {
    const uint32_t tirage = uint32_t(TNombreAleatoire::Suivant()) << 16 | TNombreAleatoire::Suivant();
    return n ? tirage % n : 0;
}

// The walk over the marks only notes which ones are too high; ModifierBaremeDevoir lowers them
// afterwards, so no mark changes under the walk.
struct DonneesBaisserNotes {
    TNote Bareme;
    std::vector<uint32_t> Notes;
};
bool RappelNoteAuDessusDuBareme(void* d) {
    auto& b = *static_cast<DonneesBaisserNotes*>(d);
    const TNote n = NoteDEleveCourante().Note;
    // A mark equal to the scale is kept, and a code is not compared at all.
    if (NoteEstNumerique(n) && n > b.Bareme) b.Notes.push_back(NumeroCourant(UniteNotesDEleve()));
    return false;
}

// A test read from a teacher's file, matched by its creation key: a new one is created for the
// teacher's services (unknown here, or changed by him in a file of 6.0.0.0 on and deletable here),
// the others are paired with the base's; one he deleted goes where its periods are open.
bool ServiceDuProfesseurConnecte(uint32_t service) {
    TPositionSauvee position(UniteServices().Table());
    return ServiceEstDuProfesseurDe(service, ProfesseurConnecte);
}

void FusionnerDevoirLu(const Devoir& lu, uint32_t identFichier) {
    // A test of a service that is not the connected teacher's is ignored entirely: neither
    // counted, nor paired, nor used to delete anything.
    if (!ServiceDuProfesseurConnecte(lu.Service)) return;
    uint32_t existant = 0;
    {
        TPositionSauvee position(TableDevoir());
        // The search moves the cursor and rewrites the buffer, hence the saved position around it
        // and the number taken out before it is restored.
        if (DevoirsTrouverParDateCreation(lu.DateCreation)) existant = NumDevoir();
    }
    const auto estDuProfesseur = [](uint32_t devoir) {
        uint32_t service = 0;
        SurDevoirDevoir(devoir, [&] { service = C_Devoir().Service; });
        return ServiceDuProfesseurConnecte(service);
    };
    const auto supprimerSiPossible = [](uint32_t devoir) {
        bool supprime = false;
        SurDevoirDevoir(devoir, [&] { SupprimerDevoirSiPossible(supprime); });
        return supprime;
    };
    if (lu.Supprime) {
        // The deletion needs a match in the base that itself belongs to the teacher. It may be
        // partial, when some links are in closed periods, and the test then stays.
        if (existant && estDuProfesseur(existant)) supprimerSiPossible(existant);
        return;
    }
    bool creer = true;
    if (existant && !EstVersionFichierAnterieure(6, 0, 0, 0)) {
        if (!lu.ModificationClient) creer = false;
        else creer = estDuProfesseur(existant) && supprimerSiPossible(existant);
    }
    ++DevoirsLusParTransfert;
    if (creer) {
        if (!CreerDevoirSimple(lu.Service, lu.Coefficient, lu.Verrouille, lu.Date, lu.Facultatif, lu.FacultatifCommeBonus,
                               CommentaireDevoir(lu), lu.Bareme, lu.RamenerSur20))
            return;
        // Links the identifier used in the file with the one just given in the base, so that file
        // records naming this test can be brought to it.
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableDevoir, identFichier, C_Devoir().Ident);
        // CreerDevoirSimple gave the test a creation moment of its own. The file's moment is put
        // back, as it is the key by which the next transfer will match the test. The client flag
        // stays until VerifierCoherenceDevoir clears it.
        Devoir image = C_Devoir();
        image.ModificationClient = 1;
        image.DateCreation = lu.DateCreation;
        ModifierDevoir(image);
        ++DevoirsCreesParTransfert;
    } else if (existant) {
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableDevoir, identFichier, DevoirIdentDuRecord(existant));
    }
}

void InsererLuDevoir(void* m, uint32_t identFichier) {
    const Devoir lu = *static_cast<const Devoir*>(m);
    // A transfer merges into a base already filled, so records go through the matching. An
    // ordinary load appends them as they are, without the creation command.
    if (ModeTransfert) {
        FusionnerDevoirLu(lu, identFichier);
        return;
    }
    std::memcpy(UniteDevoir->Tampon(), &lu, sizeof lu);
    StockageAjouterRecord(TableDevoir());
    VerifierChargementBase(".DEV");
}

// Lets the marks' code question a test by its record number without moving the tests cursor. A
// missing test answers coefficient one, and 0 or False for the other hooks.
void InstallerCrochetsDevoir() {
    auto& n = NotesDonnees;
    n.Verrouille = [](uint32_t devoir) {
        bool v = false;
        SurDevoirDevoir(devoir, [&] { v = C_Devoir().Verrouille != 0; });
        return v;
    };
    n.Exclu = [](uint32_t devoir) {
        bool v = false;
        SurDevoirDevoir(devoir, [&] { v = C_Devoir().Supprime != 0; });
        return v;
    };
    n.DateDevoir = [](uint32_t devoir) {
        double v = 0;
        SurDevoirDevoir(devoir, [&] { v = C_Devoir().Date; });
        return v;
    };
    n.CoefficientDevoir = [](uint32_t devoir) {
        TNote v = kNoteUn;
        SurDevoirDevoir(devoir, [&] { v = C_Devoir().Coefficient; });
        return v;
    };
    n.ServiceDuDevoir = [](uint32_t devoir) {
        uint32_t v = 0;
        SurDevoirDevoir(devoir, [&] { v = C_Devoir().Service; });
        return v;
    };
    // Goes through the ordinary change, so it is refused for an unknown service and announced like
    // any other.
    n.ModifierServiceDevoir = [](uint32_t devoir, uint32_t service) {
        SurDevoirDevoir(devoir, [&] { ModifierNumeroServiceDevoir(service); });
    };
    n.ModifieDansFichierProfesseur = [](uint32_t devoir) {
        bool v = false;
        SurDevoirDevoir(devoir, [&] { v = C_Devoir().ModificationClient != 0; });
        return v;
    };
}

} // namespace

DescriptionTable DescriptionDevoirs() {
    DescriptionTable d;
    DecrireEnregistrement<Devoir>(d);
    DeclarerChampsTable(".DEV", ChampsDe<Devoir>(&Devoir::Service, &Devoir::Date, &Devoir::Coefficient, &Devoir::Reserve, &Devoir::Moyenne,
                                &Devoir::EcartSuperieur, &Devoir::EcartInferieur, &Devoir::Supprime, &Devoir::Verrouille,
                                &Devoir::Facultatif, &Devoir::FacultatifCommeBonus, &Devoir::EstExtraitListe,
                                &Devoir::EstExtraitPeriode, &Devoir::Importe, &Devoir::Commentaire, &Devoir::Bareme,
                                &Devoir::RamenerSur20, &Devoir::ModificationClient, &Devoir::DateCreation));
    DeclarerDesignationTable(
        ".DEV",
        [](const void* m) { return Designation("TvlDesignationDevoir", FormaterDateHeure("dd/mm/yyyy", static_cast<const Devoir*>(m)->Date)); },
        {LibelleDe(&Devoir::Date, "TvlChampDate"), LibelleDe(&Devoir::Coefficient, "TvlChampCoefficient"),
         LibelleDe(&Devoir::Verrouille, "TvlChampVerrouille"), LibelleDe(&Devoir::Commentaire, "TvlChampCommentaire"),
         LibelleDe(&Devoir::Bareme, "TvlChampBareme")});
    d.Tag = ".DEV";
    d.NumeroTable = kNumeroTableDevoir;
    d.EmplacementCompteur = kCompteurDevoir;
    d.OctetCommande = 0x34;
    d.TailleDisque = kTailleDisqueDevoir;
    // The per-table files: the 64-byte image only while a base older than 6.0.0.0 is converted.
    d.Dispositions = {{{0, 0, 0, 0}, 64, DecoderReseau64}, {{6, 0, 0, 0}, kTailleDisqueDevoir, DecoderReseau80}};
    d.Coder = CoderReseau;
    d.DispositionsBase = {{{0, 0, 0, 0}, 40, DecoderBase40Devoir, false},
                          {{1, 0, 3, 0}, 40, DecoderBase40Facultatif, false},
                          {{2, 0, 0, 0}, 64, DecoderBase64AncienDevoir, false},
                          {{4, 0, 0, 0}, 64, DecoderBase64Devoir, false},
                          {{6, 0, 0, 0}, kTailleDisqueDevoir, DecoderBase80Devoir, false}};
    d.CoderBase = CoderBaseDevoir;
    d.TailleBase = kTailleDisqueDevoir;
    d.InitialiserChamps = InitialiserChampsDevoir;
    d.NombreIndex = 6;
    d.DefinirIndex = DefinirIndexDevoir;
    // Replaces the plain insertion of a record read, so that a teacher's file is merged instead of
    // appended.
    d.InsererLu = InsererLuDevoir;
    d.IndexCleFichier = kIndexCleDevoir;
    return d;
}

TUniteTable& UniteTableDevoirs() { return *UniteDevoir; }
Devoir& DevoirEnCours() { return C_Devoir(); }
TVL_DEFINIR_FAMILLE(Devoirs, *UniteDevoir)

void DevoirInitialiserBuffer(Devoir& d) { UniteDevoir->InitialiserEnregistrement(&d); }
std::string CommentaireDevoir(const Devoir& d) { return TexteCourtDevoir(d.Commentaire, kLongueurCommentaireDevoir); }
uint32_t DevoirsNombre() { return UniteDevoir->Compter(); }
// Counts the records alone: 3 tests give 240 bytes.
uint32_t DevoirsTailleFlux(uint32_t nombre) { return nombre * kTailleDisqueDevoir; }

bool DevoirsTrouverParCle(int32_t cle) { return TableDevoir() && UniteDevoir->TrouverParCleFichier(static_cast<uint32_t>(cle)); }

// Moves the cursor and overwrites two fields of the buffer; a caller that still needs the current
// test must save its position first.
bool DevoirsTrouverParDateCreation(double date) {
    if (!TableDevoir()) return false;
    C_Devoir().DateCreation = date;
    // Service 0 sorts before the real services, so the search lands on the first test of that
    // moment, or on a later one. The date test below then rejects the later one.
    C_Devoir().Service = 0;
    StockageChercherCle(TableDevoir(), kIndexDateCreation);
    return StockageStatut > 0 && C_Devoir().DateCreation == date;
}

uint32_t DevoirIdentDuRecord(uint32_t devoir) {
    uint32_t ident = 0;
    SurDevoirDevoir(devoir, [&] { ident = C_Devoir().Ident; });
    return ident;
}

// Keeps the order of the request, and an identifier given twice comes out twice if it exists.
std::vector<uint32_t> DevoirsIdentsExistants(const std::vector<uint32_t>& idents) {
    std::vector<uint32_t> existants;
    if (!TableDevoir()) return existants;
    TPositionSauvee position(TableDevoir());
    for (uint32_t ident : idents)
        if (UniteDevoir->TrouverParIdent(ident)) existants.push_back(ident);
    return existants;
}

// A null list means the whole table, an empty one means no test. The answer is the number of tests
// handed to the writer.
uint32_t DevoirsSauver(FluxBase& flux, const std::vector<uint32_t>* idents) {
    if (!TableDevoir()) return 0;
    if (!idents) {
        UniteDevoir->Enregistrer(flux, nullptr);
        return UniteDevoir->Compter();
    }
    // Identifiers without a record are taken out first, so the count returned agrees with what is
    // written.
    const std::vector<uint32_t> existants = DevoirsIdentsExistants(*idents);
    UniteDevoir->Enregistrer(flux, &existants);
    return static_cast<uint32_t>(existants.size());
}

void DevoirsRecalerCompteurIdent() {
    if (TableDevoir()) UniteDevoir->AjusterDernierIdent();
}

namespace {
// A teacher's file finds its tests again by their creation moment: tests made in a row within one
// millisecond (an import, the demonstration base) each take the next free one.
double MomentCreationDevoirLibre(double moment) {
    // A step of 1/86400000 of a day is one millisecond. If the moment asked and the next one are
    // taken, the loop answers the moment plus two milliseconds. The searches move the cursor, so
    // it is saved here.
    TPositionSauvee position(TableDevoir());
    while (DevoirsTrouverParDateCreation(moment)) moment += 1.0 / 86400000.0;
    return moment;
}
} // namespace

// Makes the test alone, with no link to a service. Such a test does not last:
// VerifierCoherenceDevoir deletes one without links, so callers other than the file merge should
// go through CreerDevoir.
bool CreerDevoirSimple(uint32_t service, TNote coefficient, bool verrouille, double date, bool facultatif, bool commeBonus,
                       const std::string& commentaire, TNote bareme, bool ramenerSur20) {
    if (!TableDevoir()) return false;
    Devoir r;
    DevoirInitialiserBuffer(r);
    r.Service = service;
    r.Date = date;
    r.Coefficient = coefficient;
    r.Verrouille = verrouille;
    r.Facultatif = facultatif;
    r.FacultatifCommeBonus = commeBonus;
    AffecterCourt(r.Commentaire, kLongueurCommentaireDevoir, commentaire);
    r.Bareme = bareme;
    r.RamenerSur20 = ramenerSur20;
    r.DateCreation = MomentCreationDevoirLibre(Maintenant());
    return UniteDevoir->Creer(&r, CM_CREER_DEVOIR_SIMPLE, [&] {
        // Another station may have created tests since the counter was read.
        DevoirsRecalerCompteurIdent();
        return EnregistrementExiste(UniteServices(), service);
    });
}

bool CreerDevoir(uint32_t service, TNote coefficient, bool verrouille, double date, bool facultatif, bool commeBonus,
                 const std::string& commentaire, TNote bareme, bool ramenerSur20, const std::vector<LienDevoirSaisi>& liens) {
    if (!TableDevoir()) return false;
    // One command and one bracket cover the test, its links and the teacher's sums, so the other
    // stations receive them together.
    TCommandeEnCours cmd(CM_CREER_DEVOIR);
    TCrochetTable crochet;
    if (!CreerDevoirSimple(service, coefficient, verrouille, date, facultatif, commeBonus, commentaire, bareme, ramenerSur20))
        return false;
    // Making the links can move the tests cursor, so the number is noted now and the test made
    // current again before its statistics are added.
    const uint32_t devoir = NumDevoir();
    for (const LienDevoirSaisi& l : liens) CreerRelationDevoirService(devoir, l.Service, l.PeriodePrincipale, l.PeriodeSecondaire);
    StockageAllerAuRecord(TableDevoir(), devoir);
    // Comes after the links, since the teacher's record is looked up through them.
    DevoirAjouterAuxStatistiquesProfesseur();
    return true;
}

bool ModifierDevoir(const Devoir& image) {
    // The image may be a reference to the table's buffer, which is filled again when the bracket
    // opens; the copy keeps the caller's values.
    const Devoir copie = image;
    return Muter(CM_MODIFIER_DEVOIR, [&](Devoir& r) {
        // The file key and the identifier remain those of the record, whatever the image holds:
        // links, marks and other stations know the test by them.
        const int32_t cle = r.CleFichier;
        const uint32_t ident = r.Ident;
        r = copie;
        r.CleFichier = cle;
        r.Ident = ident;
        // No comparison is made: the record is rewritten even when the image is identical, so
        // callers that care compare beforehand.
        return true;
    });
}

// Changes the main service alone; the links are left as they are.
bool ModifierNumeroServiceDevoir(uint32_t service) {
    if (!EnregistrementExiste(UniteServices(), service)) return false;
    return MuterChamp(CM_MODIFIER_NUMERO_SERVICE_DEVOIR, &Devoir::Service, service);
}

bool ModifierDateDevoir(double date) { return MuterChamp(CM_MODIFIER_DATE_DEVOIR, &Devoir::Date, date); }

bool ModifierCoefficientDevoir(TNote coefficient) {
    // An unchanged coefficient or a test that may not be modified is turned away before any
    // command or bracket is opened.
    if (!TableDevoir() || NumDevoir() == 0 || C_Devoir().Coefficient == coefficient || !DevoirModifiable(NumDevoir())) return false;
    return Muter(CM_MODIFIER_COEFFICIENT_DEVOIR, [&](Devoir& r) {
        // Tested again, because a change applied when the bracket opened may already have brought
        // this value.
        if (r.Coefficient == coefficient) return false;
        const TNote ancien = r.Coefficient;
        {
            // The sums are moved before the new coefficient is stored, while the old one is still
            // known. The saved position makes the test current again for the write that follows.
            TPositionSauvee position(TableDevoir());
            DeplacerContribution(ancien, coefficient);
        }
        C_Devoir().Coefficient = coefficient;
        return true;
    });
}

bool ModifierCommentaireDevoir(const std::string& texte) {
    return Muter(CM_MODIFIER_COMMENTAIRE_DEVOIR, [&](Devoir& r) {
        // The text is first put in its stored form, so a difference beyond the capacity is not a
        // change and writes nothing.
        uint8_t nouveau[21];
        AffecterCourt(nouveau, kLongueurCommentaireDevoir, texte);
        if (std::memcmp(nouveau, r.Commentaire, sizeof nouveau) == 0) return false;
        std::memcpy(r.Commentaire, nouveau, sizeof nouveau);
        return true;
    });
}

bool ModifierBaremeDevoir(TNote bareme) {
    if (!TableDevoir() || NumDevoir() == 0) return false;
    TCommandeEnCours cmd(CM_MODIFIER_BAREME_DEVOIR);
    TCrochetTable crochet;
    // Runs under the command opened above, hence the 0. An unchanged scale stops here and the
    // marks are not looked at.
    if (!MuterChamp(0, &Devoir::Bareme, bareme)) return false;
    const uint32_t devoir = NumDevoir();
    // Marks above the new scale come down to it; codes are not marks and stay.
    DonneesBaisserNotes b{bareme, {}};
    if (TTableStockage* notes = UniteNotesDEleve().Table()) {
        // With a new scale of 10, a mark of 12 is noted and brought down to 10, while 10 and 8
        // stay.
        NotesDEleveParcourirDevoirDonne(devoir, RappelNoteAuDessusDuBareme, &b);
        TPositionSauvee position(notes);
        for (uint32_t n : b.Notes)
            if (StockageAllerAuRecord(notes, n)) NoteDEleveModifierValeur(bareme, false);
    }
    // Writing the marks can move the tests cursor, and the two changes below apply to the current
    // test.
    StockageAllerAuRecord(TableDevoir(), devoir);
    // A test already on twenty has nothing to bring back to twenty, so the flag is cleared.
    if (bareme == kNoteVingt) ModifierRamenerSur20Devoir(false);
    // The marks lowered move the test's mean: the statistics follow them at once.
    if (!b.Notes.empty()) DevoirCalculerMoyenneEtEcarts();
    return true;
}

bool ModifierRamenerSur20Devoir(bool valeur) {
    // The cast makes the value the same type as the field; with a bool, MuterChamp could not
    // deduce T.
    return MuterChamp(CM_MODIFIER_RAMENER_SUR_20_DEVOIR, &Devoir::RamenerSur20, uint8_t(valeur));
}
bool ModifierModificationClientDevoir(bool valeur) {
    return MuterChamp(CM_MODIFIER_MODIFICATION_CLIENT_DEVOIR, &Devoir::ModificationClient, uint8_t(valeur));
}
bool ModifierVerrouillageDevoir(bool valeur) {
    return MuterChamp(CM_MODIFIER_VERROUILLAGE_DEVOIR, &Devoir::Verrouille, uint8_t(valeur));
}

bool ModifierFacultatifDevoir(bool facultatif, bool commeBonus) {
    // Both flags are written in a single change, so no station sees one without the other.
    return Muter(CM_MODIFIER_FACULTATIF_DEVOIR, [&](Devoir& r) {
        if (r.Facultatif == facultatif && r.FacultatifCommeBonus == commeBonus) return false;
        r.Facultatif = facultatif;
        r.FacultatifCommeBonus = commeBonus;
        return true;
    });
}

bool ModifierParametrageDevoir(TNote coefficient, bool verrouille, bool facultatif, double date, bool commeBonus,
                               const std::string& commentaire, TNote bareme, bool ramenerSur20,
                               const std::vector<LienDevoirSaisi>& liens, const Devoir* lu) {
    // No current test means nothing to do, and is answered as a success.
    if (!TableDevoir() || NumDevoir() == 0) return true;
    // Without an image from the caller, the record itself is reread, in case the buffer holds
    // unsaved values.
    if (!lu) StockageAllerAuRecord(TableDevoir(), NumDevoir());
    // What the user had before his eyes. Only values that differ from it are written, so a field
    // he did not touch keeps what another station gave it meanwhile.
    const Devoir avant = lu ? *lu : C_Devoir();
    const uint32_t numero = NumDevoir();
    TCommandeEnCours cmd(CM_MODIFIER_PARAMETRAGE_DEVOIR);
    TCrochetTable crochet;
    if (!RetrouverPourEcrire(*UniteDevoir, numero, avant.Ident)) return false;
    const uint32_t devoir = NumDevoir();
    // What the dialog showed of each value, as it shows it
    const TNote baremeLu = avant.Bareme ? avant.Bareme : kNoteVingt;
    const bool bonusLu = avant.Facultatif && avant.FacultatifCommeBonus;
    Devoir image = C_Devoir();
    // The comparison uses the day alone. For a test at 45000.5, a dialog answering 45000 changes
    // nothing and the time of day is kept; 45001 replaces the whole value.
    if (date != std::floor(avant.Date)) image.Date = date;
    if (verrouille != (avant.Verrouille != 0)) image.Verrouille = verrouille;
    // The two optional flags are taken together: a change to either writes both. The bonus flag
    // counts only on an optional test.
    if (facultatif != (avant.Facultatif != 0) || commeBonus != bonusLu) {
        image.Facultatif = facultatif;
        image.FacultatifCommeBonus = commeBonus;
    }
    if (commentaire != CommentaireDevoir(avant)) AffecterCourt(image.Commentaire, kLongueurCommentaireDevoir, commentaire);
    // On a scale of twenty the flag counts as off, whatever the record holds.
    if (ramenerSur20 != (baremeLu != kNoteVingt && avant.RamenerSur20)) image.RamenerSur20 = ramenerSur20;
    // These fields go out in one write at most, and none when nothing differs. Coefficient and
    // scale are left to their own functions because they also move the sums or the marks.
    if (std::memcmp(&image, &C_Devoir(), sizeof image) != 0) ModifierDevoir(image);
    // The lock is written first: a test locked by this call keeps its coefficient.
    if (coefficient != avant.Coefficient && StockageAllerAuRecord(TableDevoir(), devoir)) ModifierCoefficientDevoir(coefficient);
    // The last condition skips the work when another station has already set this scale.
    if (bareme != baremeLu && StockageAllerAuRecord(TableDevoir(), devoir) && bareme != C_Devoir().Bareme) ModifierBaremeDevoir(bareme);
    if (StockageAllerAuRecord(TableDevoir(), devoir)) DevoirModifierPeriodesLiens(liens);
    if (StockageAllerAuRecord(TableDevoir(), devoir)) DevoirCalculerMoyenneEtEcarts();
    // True says that the test was found, not that each change was accepted.
    return true;
}

void DevoirModifierPeriodesLiens(const std::vector<LienDevoirSaisi>& liens) {
    TTableStockage* t = UniteRelationsDevoirService().Table();
    if (!TableDevoir() || !t) return;
    const uint32_t devoir = NumDevoir();
    TPositionSauvee position(t);
    for (const LienDevoirSaisi& l : liens) {
        // Only the periods of existing links are changed: a service without a link to the test is
        // passed over, and no link is made.
        if (!RelationsDevoirServiceTrouver(devoir, l.Service)) continue;
        const uint32_t lien = NumeroCourant(UniteRelationsDevoirService());
        ModifierPeriodePrincipaleRelationDevoirService(l.PeriodePrincipale);
        // The first change can move the links cursor, so the link is found again before its second
        // period is written.
        if (StockageAllerAuRecord(t, lien)) ModifierPeriodeSecondaireRelationDevoirService(l.PeriodeSecondaire);
    }
}

// ---- bulk changes

namespace {

// One bracket and one command around the treatment of each test of the set that still exists,
// the tests cursor kept.
void TraiterDevoirs(LongSet& devoirs, uint32_t commande, const std::function<bool()>& traiter) {
    if (!TableDevoir() || devoirs.Nombre == 0) return;
    TCommandeEnCours cmd(commande);
    // Saved before the bracket opens, so the cursor is restored only after the bracket has closed.
    TPositionSauvee position(TableDevoir());
    TCrochetTable crochet;
    TraiterEnsemble(devoirs, [&](uint32_t devoir) {
        if (devoir == 0 || !StockageAllerAuRecord(TableDevoir(), devoir)) return false;
        return traiter();
    });
}

} // namespace

void ModifierVerrouillageDevoirsDuTableau(LongSet& devoirs, bool valeur) {
    TraiterDevoirs(devoirs, CM_MODIFIER_VERROUILLAGE_DEVOIRS_DU_TABLEAU, [&] { return ModifierVerrouillageDevoir(valeur); });
}

void ModifierFacultatifDevoirsDuTableau(LongSet& devoirs, bool facultatif, bool commeBonus) {
    TraiterDevoirs(devoirs, CM_MODIFIER_FACULTATIF_DEVOIRS_DU_TABLEAU, [&] {
        // The lock is looked at for each test, so a mixed selection changes the unlocked ones and
        // leaves the others.
        return !C_Devoir().Verrouille && ModifierFacultatifDevoir(facultatif, commeBonus);
    });
}

void ModifierPeriodeDevoirsDuTableau(LongSet& devoirs, bool principale, uint32_t periode) {
    if (!TableDevoir() || devoirs.Nombre == 0) return;
    // An unknown period stops the whole treatment; 0 goes on, as it is how the secondary period is
    // cleared.
    if (periode != 0 && !EnregistrementExiste(UnitePeriodes(), periode)) return;
    TTableStockage* liens = UniteRelationsDevoirService().Table();
    TraiterDevoirs(devoirs, CM_MODIFIER_PERIODE_DEVOIRS_DU_TABLEAU, [&] {
        if (C_Devoir().Verrouille || !liens) return true;
        TPositionSauvee position(liens);
        // All the live links of the test take the same period, whatever service each one names.
        for (uint32_t lien : LiensVivants()) {
            if (!StockageAllerAuRecord(liens, lien)) continue;
            // The main period is never cleared; a nil period clears the secondary ones.
            if (principale) {
                if (periode != 0) AffecterPeriodePrincipaleRelationDevoirService(periode);
            } else {
                AffecterPeriodeSecondaireRelationDevoirService(periode);
            }
        }
        return true;
    });
}

void SupprimerDevoirsDuTableau(LongSet& devoirs) {
    if (!TableDevoir() || devoirs.Nombre == 0) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_DEVOIR_DU_TABLEAU);
    TPositionSauvee position(TableDevoir());
    TCrochetTable crochet;
    // The answer is False for a test already gone or deleted now, True for one that stays because
    // it may not be modified or its deletion failed.
    TraiterEnsemble(devoirs, [&](uint32_t devoir) {
        if (devoir == 0 || !DevoirExiste(devoir)) return false;
        if (!DevoirModifiable(devoir)) return true;
        return !SupprimerDevoirParNumero(devoir);
    });
}

// ---- statistics

int DevoirCalculerMoyenneEtEcarts() {
    // Works on the current test and answers 1 on each path, so the result does not tell whether
    // anything changed.
    if (!TableDevoir() || NumDevoir() == 0) return 1;
    TCommandeEnCours cmd(CM_CALCULER_MOYENNE_ET_ECART_TYPE_DEVOIR);
    const uint32_t devoir = NumDevoir();
    // The old figures are taken before the write: they are what has to come out of the teacher's
    // sums.
    const StatistiquesDevoir ancienne = StatistiquesDuRecord(C_Devoir());
    const StatistiquesDevoir nouvelle = StatistiquesDevoirDepuisNotes(devoir);
    // Equal figures stop here with nothing written or announced, which makes the call cheap to
    // repeat.
    if (ancienne == nouvelle) return 1;
    const TNote coefficient = C_Devoir().Coefficient;
    Devoir image = C_Devoir();
    image.Moyenne = nouvelle.Moyenne;
    image.EcartSuperieur = nouvelle.EcartDessus;
    image.EcartInferieur = nouvelle.EcartDessous;
    ModifierDevoir(image);
    if (UniteRelationsProfMetaMatiere().Table()) {
        TPositionSauvee position(TableDevoir());
        // The old figures are replaced by the new at the same weight: for a mean going from 10 to
        // 12 with coefficient 2, 10 comes out and 12 goes in, both counted twice.
        RelationsProfMetaMatiereAjusterDevoir(devoir, ancienne, nouvelle, coefficient);
    }
    return 1;
}

void DevoirRecalculerMoyenne(uint32_t devoir) { SurDevoirDevoir(devoir, [] { DevoirCalculerMoyenneEtEcarts(); }); }

void DevoirsRecalculerMoyennes() {
    if (!TableDevoir()) return;
    // A single bracket around the walk, so that each test does not open and close its own.
    TCrochetTable crochet;
    ParcourirNumeros(TableDevoir(), [] {
        DevoirCalculerMoyenneEtEcarts();
        return false;
    });
}

void DevoirAjouterAuxStatistiquesProfesseur() {
    if (!TableDevoir() || NumDevoir() == 0 || !UniteRelationsProfMetaMatiere().Table()) return;
    const uint32_t devoir = NumDevoir();
    const StatistiquesDevoir s = StatistiquesDuRecord(C_Devoir());
    const TNote coefficient = C_Devoir().Coefficient;
    TPositionSauvee position(TableDevoir());
    TPositionSauvee relations(UniteRelationsProfMetaMatiere().Table());
    // The order matters: the teacher's record is made if missing even when the test has no mean
    // yet, and only then is a test without a mean left out of the sums.
    if (!RelationProfMetaMatiereDuDevoir(devoir, true) || !NoteEstNumerique(s.Moyenne)) return;
    RelationProfMetaMatiere r = RelationProfMetaMatiereCourante();
    ContribuerDevoir(r.Sommes, StatistiquesDevoir{}, s, coefficient);
    RelationProfMetaMatiereModifier(r);
}

// ---- deletions

namespace {

// The test's marks of the pupils of the class of the link's service, without recomputing the test.
void SupprimerNotesDeClasseDuLien(uint32_t devoir, uint32_t service) {
    uint32_t classe = 0;
    SurEnregistrement(UniteServices(), service, [&] { classe = ServiceCourant().Classe; });
    // A service without a class gives no pupils to go by, so its marks are left to the general
    // pass over the test's marks.
    if (classe == 0 || !UniteNotesDEleve().Table()) return;
    TPositionSauvee position(UniteRelationsDevoirService().Table());
    DonneesSupprimerNoteDeClasse d{classe, false};
    NotesDEleveParcourirDevoirDonne(devoir, RappelSupprimerNoteDeClasse, &d);
}

} // namespace

// Removes the test's record and nothing else. Links, marks and the teacher's sums must have been
// dealt with before, as SupprimerDevoir does.
bool DetruireDevoir() {
    if (!TableDevoir() || NumDevoir() == 0) return false;
    return UniteDevoir->Supprimer(CM_DETRUIRE_DEVOIR);
}

bool SupprimerDevoir() {
    if (!TableDevoir() || NumDevoir() == 0) return false;
    TCommandeEnCours cmd(CM_SUPPRIMER_DEVOIR);
    const uint32_t numero = NumDevoir(), ident = C_Devoir().Ident;
    TCrochetTable crochet;
    // Another station may have deleted the test while the bracket opened.
    if (!StockageAllerAuRecord(TableDevoir(), numero) || C_Devoir().Ident != ident) return false;
    // The test's contribution leaves its teacher's statistics while its links still name him:
    // marks deleted below are not counted again one by one.
    if (NoteEstNumerique(C_Devoir().Moyenne) && UniteRelationsProfMetaMatiere().Table()) {
        TPositionSauvee position(TableDevoir());
        RelationsProfMetaMatiereAjusterDevoir(numero, StatistiquesDuRecord(C_Devoir()), StatistiquesDevoir{}, C_Devoir().Coefficient);
    }
    if (TTableStockage* liens = UniteRelationsDevoirService().Table()) {
        for (uint32_t lien : LiensVivants()) {
            // Checked at each turn, since a link may have gone since the list was made.
            if (!StockageAllerAuRecord(liens, lien)) continue;
            SupprimerNotesDeClasseDuLien(numero, RelationDevoirServiceCourante().Service);
            // Deleting marks may move the links cursor, so the link is found again before it is
            // deleted.
            if (StockageAllerAuRecord(liens, lien)) SupprimerRelationDevoirService();
        }
    }
    if (UniteNotesDEleve().Table()) {
        bool recalculer = false;
        // Takes the marks that the links' classes did not cover, for instance those met after a
        // link without a class. The test is not recomputed, as it goes next.
        NotesDEleveParcourirDevoirDonne(numero, NoteDEleveSupprimer, &recalculer);
    }
    if (!StockageAllerAuRecord(TableDevoir(), numero)) return false;
    return DetruireDevoir();
}

bool SupprimerDevoirParNumero(uint32_t devoir) {
    if (!DevoirExiste(devoir)) return false;
    TPositionSauvee position(TableDevoir());
    StockageAllerAuRecord(TableDevoir(), devoir);
    return SupprimerDevoir();
}

void SupprimerDevoirsSansNote() {
    std::vector<uint32_t> aSupprimer;
    // The numbers are gathered first and the tests deleted afterwards, so the walk does not lose
    // its place. Locked tests stay, even without marks.
    ParcourirNumeros(TableDevoir(), [&] {
        if (!C_Devoir().Verrouille && !DevoirANotes()) aSupprimer.push_back(NumDevoir());
        return false;
    });
    for (uint32_t d : aSupprimer) SupprimerDevoirParNumero(d);
}

// Deletes what closed periods allow. The flag becomes True only if the record itself went; a test
// with a remaining link stays, with fresh statistics.
void SupprimerDevoirSiPossible(bool& supprime) {
    supprime = false;
    if (!TableDevoir() || NumDevoir() == 0) return;
    const uint32_t devoir = NumDevoir();
    TCrochetTable crochet;
    if (!StockageAllerAuRecord(TableDevoir(), devoir)) return;
    const StatistiquesDevoir avant = StatistiquesDuRecord(C_Devoir());
    const TNote coefficient = C_Devoir().Coefficient;
    // Taken out while the links still name the teacher; put back below when the test stays.
    if (NoteEstNumerique(avant.Moyenne) && UniteRelationsProfMetaMatiere().Table()) {
        TPositionSauvee position(TableDevoir());
        RelationsProfMetaMatiereAjusterDevoir(devoir, avant, StatistiquesDevoir{}, coefficient);
    }
    // The marks go without recomputing the test: its statistics are settled once at the end.
    if (TTableStockage* liens = UniteRelationsDevoirService().Table()) {
        for (uint32_t lien : LiensVivants()) {
            if (!StockageAllerAuRecord(liens, lien)) continue;
            const RelationDevoirService l = RelationDevoirServiceCourante();
            // One closed period is enough to keep a link: with an open main period and a closed
            // secondary one, the link and its class's marks stay.
            if (TesterClotureNotesPeriodeService(l.PeriodePrincipale, l.Service) ||
                (l.PeriodeSecondaire && TesterClotureNotesPeriodeService(l.PeriodeSecondaire, l.Service)))
                continue;
            SupprimerNotesDeClasseDuLien(devoir, l.Service);
            if (StockageAllerAuRecord(liens, lien)) SupprimerRelationDevoirService();
        }
    }
    if (UniteNotesDEleve().Table()) {
        bool recalculer = false;
        NotesDEleveParcourirDevoirDonne(devoir, RappelSupprimerNoteHorsCloture, &recalculer);
    }
    FichierBaseDonnees.MarquerBaseModifiee();
    if (!StockageAllerAuRecord(TableDevoir(), devoir)) return;
    // Links are what keep a test alive: once the last one is gone, the record goes too.
    if (LiensVivants().empty()) {
        supprime = DetruireDevoir();
        return;
    }
    // What is left counts again, from the marks that stayed.
    Devoir image = C_Devoir();
    // The old contribution is already out of the sums, so the figures are blanked before the
    // recalculation. If the mean was 12 and came out 12 again, the recalculation would otherwise
    // see no change and never put the contribution back.
    image.Moyenne = kNoteSansValeur;
    image.EcartSuperieur = image.EcartInferieur = 0;
    ModifierDevoir(image);
    DevoirCalculerMoyenneEtEcarts();
}

// ---- working flags: the record store only

bool ModifierEstExtraitListeDevoir(bool valeur) {
    // Writes past RecrireDevoir on purpose of the flag: no bracket, no signal to the other
    // stations, no announcement, and the base is not marked as changed.
    if (!TableDevoir() || NumDevoir() == 0) return false;
    C_Devoir().EstExtraitListe = valeur;
    StockageModifierRecord(TableDevoir());
    return StockageStatut == 0;
}

// Stores the buffer just as the caller left it, with none of the steps that a saved change goes
// through.
bool DevoirEnregistrer() {
    if (!TableDevoir() || NumDevoir() == 0) return false;
    StockageModifierRecord(TableDevoir());
    return StockageStatut == 0;
}

bool ModifierEstExtraitPeriodeDevoir(bool valeur) {
    if (!TableDevoir() || NumDevoir() == 0) return false;
    C_Devoir().EstExtraitPeriode = valeur;
    StockageModifierRecord(TableDevoir());
    return StockageStatut == 0;
}

// ---- walks and queries

bool DevoirsParcourir(RappelDevoir rappel, void* donnees) {
    // The callback answers False to go on and True to stop; the test visited is the current one.
    return ParcourirNumeros(TableDevoir(), [&] { return rappel(donnees); });
}

// The bounds only widen from the values they come in with, so the caller must give them starting
// values. Starting from 100 and 200, dates 90 and 150 give 90 and 200. Deleted tests and dates not
// above 0 are ignored.
void DevoirsBornesDates(double& debut, double& fin) {
    ParcourirNumeros(TableDevoir(), [&] {
        const Devoir& d = C_Devoir();
        if (d.Supprime || d.Date <= 0) return false;
        debut = std::min(debut, d.Date);
        fin = std::max(fin, d.Date);
        return false;
    });
}

bool DevoirsParcourirExtraits(RappelDevoir rappel, void* donnees) {
    return ParcourirIndex(
        TableDevoir(), kIndexExtraits, false, false, [] { return C_Devoir().EstExtraitPeriode != 0; }, [] { return true; },
        [&] { return rappel(donnees); });
}

// Goes by record number and tests the flag itself, so a callback that changes the flags does not
// move a test within the walk, as it would in the index.
bool DevoirsParcourirExtraitsParNumero(RappelDevoir rappel, void* donnees) {
    return ParcourirNumeros(TableDevoir(), [&] { return C_Devoir().EstExtraitPeriode != 0 && rappel(donnees); });
}

namespace {

struct CollecteDevoirsDevoir {
    std::vector<uint32_t> Devoirs;
    bool AvecSous;
};

bool RappelCollecterDevoir(void* d) {
    static_cast<CollecteDevoirsDevoir*>(d)->Devoirs.push_back(RelationDevoirServiceCourante().Devoir);
    return false;
}

bool RappelDevoirsDuService(void* d) {
    PourChaqueDevoirDuService(RappelCollecterDevoir, d, static_cast<CollecteDevoirsDevoir*>(d)->AvecSous, false, true, false, nullptr,
                              nullptr);
    return false;
}

// Works in two stages: the services are walked to collect test numbers, then the tests are
// visited. The callback can thus move the service and link cursors freely. A test linked to two of
// the services is visited twice with chaqueLien, once without.
template <class Marche>
bool ParcourirDevoirsDesServices(Marche&& services, RappelDevoir rappel, void* donnees, bool chaqueLien, bool avecSous) {
    if (!TableDevoir() || !UniteServices().Table() || !UniteRelationsDevoirService().Table()) return false;
    CollecteDevoirsDevoir collecte{{}, avecSous};
    services(RappelDevoirsDuService, &collecte);
    std::vector<uint32_t> devoirs;
    // The set only answers whether a number was met; the vector keeps the order of the first
    // meeting.
    std::set<uint32_t> vus;
    for (uint32_t d : collecte.Devoirs)
        if (chaqueLien || vus.insert(d).second) devoirs.push_back(d);
    TPositionSauvee position(TableDevoir());
    // A test deleted by an earlier callback is passed over.
    for (uint32_t d : devoirs)
        if (StockageAllerAuRecord(TableDevoir(), d) && rappel(donnees)) return true;
    return false;
}

// Takes the teacher's number as an argument and leaves out the parts of services, which the walks
// of a class and of a group include.
bool ProfesseurParcourirDevoirsDe(uint32_t professeur, RappelDevoir rappel, void* donnees) {
    return ParcourirDevoirsDesServices([professeur](RappelService r, void* d) { return ProfesseurParcourirServices(professeur, r, d); },
                                       rappel, donnees, false, false);
}

TListeNotes ListeDuDevoir() {
    TListeNotes liste;
    ListeNotesInitialiser(liste);
    if (TableDevoir() && NumDevoir() != 0 && UniteNotesDEleve().Table()) {
        DonneesAjouterNoteAListe d{false, false, false, &liste};
        NotesDEleveParcourirDevoir(RappelAjouterNoteAListe, &d);
    }
    return liste;
}

// The limit is included: for dates 90, 100 and 110 and a limit of 100 the answer is 100. It is 0
// when no date above 0 fits.
double DerniereDateAvant(const std::function<bool(RappelDevoir, void*)>& parcourir, double limite) {
    struct Etat {
        double Limite, Date;
    } e{limite, 0};
    parcourir(
        [](void* p) {
            auto& e = *static_cast<Etat*>(p);
            if (C_Devoir().Date <= e.Limite && C_Devoir().Date > e.Date) e.Date = C_Devoir().Date;
            return false;
        },
        &e);
    return e.Date;
}

} // namespace

bool ClasseParcourirDevoirs(RappelDevoir rappel, void* donnees, bool chaqueLien) {
    if (!UniteClasses().Table()) return false;
    return ParcourirDevoirsDesServices([](RappelService r, void* d) { return ClasseParcourirServices(r, d, true); }, rappel, donnees,
                                       chaqueLien, true);
}

bool GroupeParcourirDevoirs(RappelDevoir rappel, void* donnees) {
    if (!UniteGroupes().Table()) return false;
    return ParcourirDevoirsDesServices([](RappelService r, void* d) { return GroupeParcourirServices(r, d, true); }, rappel, donnees,
                                       false, true);
}

bool ProfesseurParcourirDevoirs(RappelDevoir rappel, void* donnees) {
    return ProfesseurParcourirDevoirsDe(NumeroCourant(UniteProfesseurs()), rappel, donnees);
}

void DevoirsActualiserExtractionPeriode(const EtatAffichagePeriodes& affichage) {
    if (!TableDevoir()) return;
    // One bracket for the whole table. The walk goes by number, so rewriting a flag that is part
    // of an index does not disturb it.
    TCrochetTable crochet;
    ParcourirNumeros(TableDevoir(), [&affichage] {
        const bool dans = TesterDevoirDansPeriodeSelectionnee(affichage, nullptr);
        // Only tests that enter or leave the period are written, which spares a store write for
        // the others.
        if ((C_Devoir().EstExtraitPeriode != 0) != dans) ModifierEstExtraitPeriodeDevoir(dans);
        return false;
    });
}

// This function and the two after it each build the list again from the marks, so they follow the
// current test without any stored result.
TNote DevoirPlusHauteNote() { return ListeNotesPlusHauteNote(ListeDuDevoir()); }
TNote DevoirPlusBasseNote() { return ListeNotesPlusBasseNote(ListeDuDevoir()); }
TNote DevoirMediane() { return ListeNotesMediane(ListeDuDevoir()); }

uint32_t ProfesseurCompterDevoirs() {
    return CompterParcours([](RappelDevoir r, void* d) { return ProfesseurParcourirDevoirs(r, d); });
}

void ProfesseurBilanDevoirs(BilanDevoirs& bilan) {
    bilan = {};
    if (!TableDevoir()) return;
    struct Etat {
        BilanDevoirs* Bilan;
        uint32_t Reference;
    } e{&bilan, FichierBaseDonnees.IdentReferenceFichier(kCompteurDevoir)};
    ProfesseurParcourirDevoirs(
        [](void* p) {
            auto& e = *static_cast<Etat*>(p);
            ++e.Bilan->Devoirs;
            // Being new comes before being changed: with a reference of 100, test 101 counts as
            // new only, even if its client flag is set, and test 99 counts as changed if it is.
            if (C_Devoir().Ident > e.Reference) ++e.Bilan->Nouveaux;
            else if (C_Devoir().ModificationClient) ++e.Bilan->Modifies;
            return false;
        },
        &e);
    // This count runs over the whole table, not over the teacher's services.
    bilan.Supprimes = DevoirsCompterSupprimes();
}

bool ProfesseurADevoir(uint32_t devoir) {
    // The walk makes other tests current but restores the cursor at its end; it stops at the first
    // match.
    const uint32_t professeur = NumeroCourant(UniteProfesseurs());
    bool trouve = false;
    struct Etat {
        uint32_t Devoir;
        bool* Trouve;
    } e{devoir, &trouve};
    ProfesseurParcourirDevoirsDe(
        professeur,
        [](void* p) {
            auto& e = *static_cast<Etat*>(p);
            *e.Trouve = NumDevoir() == e.Devoir;
            return *e.Trouve;
        },
        &e);
    return trouve;
}

bool DevoirEstDuProfesseurConnecte() {
    // Below 2 no teacher's own limits apply and the answer is True, whereas the head teacher's
    // question below answers False for the same values.
    if (ProfesseurConnecte < 2) return true;
    // Noted before the walk, during which the current test changes.
    const uint32_t devoir = NumDevoir();
    bool du = false;
    SurEnregistrement(UniteProfesseurs(), uint32_t(ProfesseurConnecte), [&] { du = ProfesseurADevoir(devoir); });
    return du;
}

bool DevoirEstDUneClasseDuProfPrincipalConnecte() {
    if (!TableDevoir() || NumDevoir() == 0 || ProfesseurConnecte < 2) return false;
    // One link to a class he is head teacher of is enough, even if the others belong to other
    // classes.
    for (uint32_t lien : LiensVivants()) {
        uint32_t classe = 0;
        SurEnregistrement(UniteServices(), ServiceDuLienDevoir(lien), [&] { classe = ServiceCourant().Classe; });
        if (ProfesseurEstProfPrincipalDeClasse(ProfesseurConnecte, classe)) return true;
    }
    return false;
}

bool DevoirModificationClient() { return TableDevoir() && NumDevoir() != 0 && C_Devoir().ModificationClient != 0; }

bool DevoirEstModifieParClient(uint32_t devoir) {
    bool v = false;
    SurDevoirDevoir(devoir, [&] { v = C_Devoir().ModificationClient != 0; });
    return v;
}

double RecupererDateDernierDevoirClasse(uint32_t classe, double limite) {
    double date = 0;
    SurEnregistrement(UniteClasses(), classe, [&] {
        date = DerniereDateAvant([](RappelDevoir r, void* d) { return ClasseParcourirDevoirs(r, d, false); }, limite);
    });
    return date;
}

double RecupererDateDernierDevoirGroupe(uint32_t groupe, double limite) {
    double date = 0;
    SurEnregistrement(UniteGroupes(), groupe, [&] { date = DerniereDateAvant(GroupeParcourirDevoirs, limite); });
    return date;
}

uint32_t DevoirsCompterSupprimes() {
    uint32_t n = 0;
    ParcourirNumeros(TableDevoir(), [&] {
        if (C_Devoir().Supprime) ++n;
        return false;
    });
    return n;
}

double RecupererDateDernierDevoir() {
    double d = 0;
    // Tests marked as deleted are counted here, unlike in DevoirsBornesDates; the answer is 0 for
    // an empty table.
    ParcourirNumeros(TableDevoir(), [&] {
        if (C_Devoir().Date > d) d = C_Devoir().Date;
        return false;
    });
    return d;
}

double RecupererDatePremierDevoir() {
    // Stays at this starting value when no test has a date at or above 0; a date of 0 does count
    // here.
    double d = kAucuneNoteApres;
    ParcourirNumeros(TableDevoir(), [&] {
        if (C_Devoir().Date >= 0 && C_Devoir().Date < d) d = C_Devoir().Date;
        return false;
    });
    return d;
}

std::string BaremeDevoirEnTexte() { return "/" + CoefficientEnTexte(TableDevoir() ? C_Devoir().Bareme : kNoteVingt, false); }

std::string DateCreationDevoirEnTexte() {
    // A moment below one day is no real date and gives an empty text, as with the 0.261 that
    // DevoirsAttribuerDatesCreation can make up.
    if (!TableDevoir() || C_Devoir().DateCreation < 1.0) return {};
    // \xE0 is the single byte for an accented a in the Latin-1 character set.
    return FormaterDateHeure("dd/mm/yy \xE0 hh:nn", C_Devoir().DateCreation);
}

// ---- after a base was read

namespace {

uint32_t ParentDuService(uint32_t service) {
    uint32_t parent = 0;
    SurEnregistrement(UniteServices(), service, [&] {
        const Service& s = ServiceCourant();
        // The father is kept as an identifier, not a record number, hence the conversion. A main
        // service, one without a father or a missing one answers 0.
        if (!s.Principal && s.Pere && ServicesDevoir.NumeroParIdent) parent = ServicesDevoir.NumeroParIdent(s.Pere);
    });
    return parent;
}

// The current test gets its link to the service: through a link of one of the service's parts when
// it has one (that part becomes its own service), else a new link in the first period of the
// scheme of the service's class.
void AssurerLienService(uint32_t service) {
    const uint32_t devoir = NumDevoir();
    {
        // The block restores the links cursor before the list of links is walked.
        TPositionSauvee position(UniteRelationsDevoirService().Table());
        if (RelationsDevoirServiceTrouver(devoir, service)) return;
    }
    for (uint32_t lien : LiensVivants()) {
        const uint32_t partie = ServiceDuLienDevoir(lien);
        if (ParentDuService(partie) == service) {
            ModifierNumeroServiceDevoir(partie);
            return;
        }
    }
    uint32_t classe = 0;
    SurEnregistrement(UniteServices(), service, [&] { classe = ServiceCourant().Classe; });
    // The class's notation scheme chooses the first period; a service without a class takes scheme
    // 1.
    const uint32_t periode = RecupererPremierePeriodeDuGenre(classe ? LireGenreNotationClasse(classe) : 1);
    TPositionSauvee position(UniteRelationsDevoirService().Table());
    CreerRelationDevoirService(devoir, service, periode, 0);
    // Making the link may move the tests cursor, and the caller goes on with this test.
    StockageAllerAuRecord(TableDevoir(), devoir);
}

bool RappelSousService(void* d) {
    static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroCourant(UniteServices()));
    return false;
}

void VerifierCoherenceDevoir() {
    const uint32_t devoir = NumDevoir();
    const std::vector<uint32_t> liens = LiensVivants();
    if (liens.empty()) {
        // A test of a teacher's file that goes was counted as read.
        if (SupprimerDevoir() && ModeTransfert && DevoirsLusParTransfert > 0) --DevoirsLusParTransfert;
        return;
    }
    // The service is rebuilt from the first link: if that link names part 12 whose father is 5,
    // the test gets 5; if the service has no father, the test gets the service itself.
    if (!EnregistrementExiste(UniteServices(), C_Devoir().Service)) {
        const uint32_t premier = ServiceDuLienDevoir(liens.front());
        const uint32_t parent = ParentDuService(premier);
        ModifierNumeroServiceDevoir(parent ? parent : premier);
        StockageAllerAuRecord(TableDevoir(), devoir);
    }
    const uint32_t principal = C_Devoir().Service;
    uint32_t classe = 0;
    std::vector<uint32_t> parties;
    SurEnregistrement(UniteServices(), principal, [&] {
        classe = ServiceCourant().Classe;
        // A service without a class has no pupils of its own, so a link is required for each of
        // its parts instead.
        if (!classe) ServiceParcourirSousServices(RappelSousService, &parties);
    });
    if (classe) {
        AssurerLienService(principal);
    } else {
        for (uint32_t partie : parties) {
            // The previous turn may have moved the cursor; a test that can no longer be found ends
            // the check.
            if (!StockageAllerAuRecord(TableDevoir(), devoir)) return;
            AssurerLienService(partie);
        }
    }
    // The flag has served its purpose once the merge is over: left set, it would make the test
    // look changed by the teacher again.
    if (ModeTransfert && StockageAllerAuRecord(TableDevoir(), devoir) && C_Devoir().ModificationClient) ModifierModificationClientDevoir(false);
}

} // namespace

void DevoirsVerifierCoherence() {
    if (!TableDevoir() || !UniteRelationsDevoirService().Table() || !UniteServices().Table()) return;
    TCrochetTable crochet;
    ParcourirNumeros(TableDevoir(), [] {
        VerifierCoherenceDevoir();
        return false;
    });
}

// Tests without marks go first, so the later steps do not spend links or creation moments on them.
// Each step but the consistency check depends on the version of the file read.
void DevoirsCorrigerApresLecture(bool coherence) {
    if (!TableDevoir()) return;
    if (EstVersionFichierAnterieure(5, 0, 0, 8)) SupprimerDevoirsSansNote();
    if (coherence) DevoirsVerifierCoherence();
    if (EstVersionFichierAnterieure(6, 0, 0, 0)) DevoirsAttribuerDatesCreation();
}

// Differs from the single-file case in its version limit and in checking consistency only while a
// base is being converted.
void DevoirsCorrigerApresLectureReseau() {
    if (!TableDevoir()) return;
    if (EstVersionFichierAnterieure(5, 0, 0, 11)) SupprimerDevoirsSansNote();
    if (ConversionEnCours) DevoirsVerifierCoherence();
    if (EstVersionFichierAnterieure(6, 0, 0, 0)) DevoirsAttribuerDatesCreation();
}

void DevoirsAttribuerDatesCreation() {
    std::vector<uint32_t> devoirs;
    // The numbers are gathered first, because each rewrite below goes through the full change and
    // moves its place in the creation index.
    ParcourirNumeros(TableDevoir(), [&] {
        devoirs.push_back(NumDevoir());
        return false;
    });
    TPositionSauvee position(TableDevoir());
    for (uint32_t d : devoirs) {
        if (!StockageAllerAuRecord(TableDevoir(), d)) continue;
        // Each draw that is not 0 adds its inverse: 4, 100 and 1000 give 0.25 + 0.01 + 0.001 =
        // 0.261. The result is a key to tell tests apart, not a true moment, and a draw of 0 is
        // left out to avoid dividing by it.
        const uint32_t a = HasardLong(24), b = HasardLong(1440), c = HasardLong(86400);
        double date = 0;
        if (a) date += 1.0 / a;
        if (b) date += 1.0 / b;
        if (c) date += 1.0 / c;
        Devoir image = C_Devoir();
        image.DateCreation = date;
        ModifierDevoir(image);
    }
}

namespace {

// Subjects go into a set, so one taught through several services with tests counts once.
bool RappelMatiereNotee(void* d) {
    if (ServiceADevoirs()) static_cast<std::set<uint32_t>*>(d)->insert(ServiceCourant().Matiere);
    return false;
}

// The walk is passed in by the caller; the answer is 0 when the tests or the services are not
// loaded.
template <class Marche>
uint32_t MatieresNotees(Marche&& marche) {
    std::set<uint32_t> matieres;
    if (TableDevoir() && UniteServices().Table()) marche(RappelMatiereNotee, &matieres);
    return static_cast<uint32_t>(matieres.size());
}

} // namespace

uint32_t MatiereCompterMatieresNotees() {
    const uint32_t m = NumeroCourant(UniteMatieres());
    return MatieresNotees([m](RappelService r, void* d) { return MatiereParcourirServices(m, r, d); });
}

uint32_t ProfesseurCompterMatieresNotees() {
    const uint32_t p = NumeroCourant(UniteProfesseurs());
    return MatieresNotees([p](RappelService r, void* d) { return ProfesseurParcourirServices(p, r, d); });
}

uint32_t GroupeCompterMatieresNotees() {
    if (!UniteGroupes().Table()) return 0;
    return MatieresNotees([](RappelService r, void* d) { return GroupeParcourirServices(r, d, true); });
}

uint32_t ClasseCompterMatieresNotees() {
    if (!UniteClasses().Table()) return 0;
    return MatieresNotees([](RappelService r, void* d) { return ClasseParcourirServices(r, d, true); });
}

namespace {

// The same name must serve to subscribe and to unsubscribe, or the subscription would outlive the
// table.
constexpr const char* kAbonneStatistiquesDevoirs = "StatistiquesDevoirs";

// A test's average and spreads follow its marks as they are typed, deleted or read back.
void SuivreNotesComptees() {
    EvenementsDe(".NOE").AbonnerModification(kAbonneStatistiquesDevoirs, ChampModifie::NoteComptee, [](uint32_t, const Modification& m) {
        // The two values are the tests a mark leaves and joins, 0 for none. A mark moved from test
        // 5 to test 8 recomputes both; one that stays in 5 recomputes it once.
        const uint32_t quitte = std::get<uint32_t>(m.Ancien), rejoint = std::get<uint32_t>(m.Nouveau);
        if (quitte != 0) DevoirRecalculerMoyenne(quitte);
        if (rejoint != 0 && rejoint != quitte) DevoirRecalculerMoyenne(rejoint);
    });
}

} // namespace

void InitialiserDevoirs() {
    UniteDevoir = std::make_unique<TUniteTable>(DescriptionDevoirs());
    // The hooks and the subscription set below reach into this table, so it is built and
    // registered before them.
    UniteDevoir->Initialiser();
    InscrireUniteTable(".DEV", *UniteDevoir);
    ServicesDevoir = VoisineDeUnite(UniteServices);
    DevoirsLusParTransfert = DevoirsCreesParTransfert = 0;
    InstallerCrochetsDevoir();
    SuivreNotesComptees();
}

void FinaliserDevoirs() {
    // Unsubscribed first, so that no change of a mark calls for a recalculation while the table is
    // being taken down.
    EvenementsEnregistrements.Desabonner(kAbonneStatistiquesDevoirs);
    DesinscrireUniteTable(*UniteDevoir);
    UniteDevoir.reset();
}

} // namespace tvl
