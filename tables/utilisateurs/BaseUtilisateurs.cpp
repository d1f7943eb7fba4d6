/*
 * Keeps the users, groups, server profiles and their assignments in four indexed memory tables,
 * loaded from the bytes of a profiles file and written back whole. Loading decodes the sections,
 * fills the tables, adds the built-in accounts, group and profile, and remembers which users and
 * groups were seen; writing uses that memory to merge in what the file gained or lost meanwhile.
 * Lookups work through each table's single record buffer: the key is put there, the search
 * replaces it with the record found, and callers then read the "current" record. Successful
 * changes notify the subscribed listeners. InitialiserBaseUtilisateurs must run first, since it
 * creates the tables, and a recursive lock guards loading and writing.
 */
#include "tables/utilisateurs/BaseUtilisateurs.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "platform/windows/Folders.h"
#include "platform/windows/SettingsStore.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetConnexion.h"
#include "tables/CrochetsTables.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/utilisateurs/ModeAcces.h"

namespace tvl {

// Compared without regard to case. CreerUtilisateur cuts codes to three characters, so a built-in
// code must not be longer than that.
const char* const kCodeSuperviseur = "SPR";
const char* const kCodeInvite = "INV";
const char* const kCodeEnt = "ENT";
// Name of the server profile under which this code looks up a user's group: for the access mode,
// the administrator test, the guest's group and the administration rows. CompleterBaseUtilisateurs
// creates it when the base lacks it.
const char* const kProfilBidon = "Bidon";

TablesBaseUtilisateurs BaseUtilisateurs;
std::string ErreurBaseUtilisateurs;
std::string G_CodeUtilisateurConnecte;
bool G_ModifMotDePassePossible = false;
uint8_t ModeAcces = kAccesModification;

namespace {

// Index numbers of the four tables.
constexpr uint32_t kUtilIdent = 1, kUtilCode = 2, kUtilLogin = 3;
constexpr uint32_t kGroupeNom = 1, kGroupeIdent = 2;
constexpr uint32_t kProfilIdent = 1, kProfilNom = 2;
// The first is unique on the pair profile and user. The other two allow duplicates and serve to
// find the assignments of one group or one user, mostly to delete them.
constexpr uint32_t kAffProfilUtil = 1, kAffGroupe = 2, kAffUtil = 3;
// These two belong to the administration row tables, not to the four tables of the base.
constexpr uint32_t kLigneGenreRecord = 1, kLigneOrdre = 2;

// The default password when the setting holds none.
constexpr const char* kMotDePasseParDefautHistorique = "TVLSANSMDP00";
// After the four sections: the marker, then the default password coded as a user's password is.
// Older readers stop before it.
constexpr uint16_t kMarqueMotDePasseParDefaut = 0xFFFE;

std::string MotDePasseDefautReglage; // the station's setting
std::string MotDePasseDefautLu;      // the value in effect: the profiles file's, else the setting's
std::string CodeDefautLu;            // its code as read, kept so that a file is written back unchanged
// Given as is to the users created next; while it is empty, CreerUtilisateur codes the default
// password instead.
std::string MotDePasseInitial; // coded
std::string NomGroupeCourant;
// While false, SupprimerOrphelins does nothing and users without any assignment stay in the base.
bool SuppressionOrphelins = false;
// The users this station last read from the profiles file or wrote to it, by Ident and code (two
// stations give a new user the same next Ident): a user of the file this station never knew was
// created on another station, one it knew that the file lacks was deleted (or renamed) there.
std::set<std::pair<uint32_t, std::string>> UtilisateursConnus;
// The same for the groups, by Ident and name: a group of the file this station never knew was
// created on another station; one it knew and no longer holds was deleted here.
std::set<std::pair<uint32_t, std::string>> GroupesConnus;
// Recursive because locked functions call each other: EcrireBaseUtilisateursFlux holds it while
// EcrireBaseUtilisateursOctets takes it again on the same thread.
std::recursive_mutex Verrou;
std::map<int, std::function<void()>> Auditeurs;
// Only ever incremented, before use: the first token is 1 and a token is not given again after its
// listener has left.
int DernierJeton = 0;
// Rows for the administration lists with tags 1 to 3, stored at index tag - 1. They hold record
// numbers of the users and groups tables, so they are released whenever those tables are emptied.
TTableStockage* LignesBaseUtilisateurs[3] = {nullptr, nullptr, nullptr};

bool EgauxBaseUtilisateurs(const std::string& a, const std::string& b) { return win::CompareIgnoreCase1252(a, b) == 0; }

// Calls the listeners in the order of their tokens. Because the round runs on a copy, a listener
// removed during it is still called until the round ends, and one added during it waits for the
// next.
void NotifierBaseUtilisateurs() {
    const auto copie = Auditeurs; // a listener may unsubscribe
    for (const auto& [jeton, f] : copie)
        if (f) f();
}

// Searches for the key the table's buffer holds, so the caller must have set the fields of that
// index beforehand. Only status 1 counts as found; the buffer then shows the record.
bool ChercherBaseUtilisateurs(TTableStockage* t, uint32_t index) {
    StockageChercherCle(t, index);
    return StockageStatut == 1;
}

// One more than the highest Ident, or 1 for an empty table: Idents 1, 2 and 7 give 8, so gaps are
// not filled, but the Ident of a deleted last record is given again. The value is read from the
// first four bytes at the table pointer, which requires Ident to be the first field of the record
// type. The saved position keeps the caller's current record.
uint32_t IdentSuivant(TTableStockage* t, uint32_t indexIdent) {
    TPositionSauvee position(t);
    return StockageAllerAuDernier(t, indexIdent) ? *reinterpret_cast<uint32_t*>(t) + 1 : 1;
}

// Creates the four tables empty. Each key part is declared by the address of a field in the
// table's own record buffer, so a table must be created before that buffer can be taken. The last
// argument of each creation matches the number of indexes defined after it, and has to follow when
// an index is added.
void DefinirTablesUtilisateurs() {
    auto& b = BaseUtilisateurs;
    StockageCreerTable(b.Utilisateurs, 0, sizeof(TUtilisateur), 3);
    const auto& u = EnregistrementCourant<TUtilisateur>(b.Utilisateurs);
    StockageDefinirIndex(b.Utilisateurs, kUtilIdent, 1, true);
    StockageDefinirPartieCle(b.Utilisateurs, kUtilIdent, 1, &u.Ident, 4, ComparerCardinal);
    StockageDefinirIndex(b.Utilisateurs, kUtilCode, 1, true);
    StockageDefinirPartieCle(b.Utilisateurs, kUtilCode, 1, &u.Code, sizeof u.Code, ComparerChaineCourte);
    StockageDefinirIndex(b.Utilisateurs, kUtilLogin, 1, true);
    StockageDefinirPartieCle(b.Utilisateurs, kUtilLogin, 1, &u.Login, sizeof u.Login, ComparerChaineCourte);

    StockageCreerTable(b.Groupes, 0, sizeof(TGroupeUtilisateurs), 2);
    const auto& g = EnregistrementCourant<TGroupeUtilisateurs>(b.Groupes);
    StockageDefinirIndex(b.Groupes, kGroupeNom, 1, true);
    StockageDefinirPartieCle(b.Groupes, kGroupeNom, 1, &g.Nom, sizeof g.Nom, ComparerChaineCourte);
    StockageDefinirIndex(b.Groupes, kGroupeIdent, 1, true);
    StockageDefinirPartieCle(b.Groupes, kGroupeIdent, 1, &g.Ident, 4, ComparerCardinal);

    StockageCreerTable(b.ProfilsServeur, 0, sizeof(TProfilServeur), 2);
    const auto& p = EnregistrementCourant<TProfilServeur>(b.ProfilsServeur);
    StockageDefinirIndex(b.ProfilsServeur, kProfilIdent, 1, true);
    StockageDefinirPartieCle(b.ProfilsServeur, kProfilIdent, 1, &p.Ident, 4, ComparerCardinal);
    StockageDefinirIndex(b.ProfilsServeur, kProfilNom, 1, true);
    StockageDefinirPartieCle(b.ProfilsServeur, kProfilNom, 1, &p.Nom, sizeof p.Nom, ComparerChaineCourte);

    StockageCreerTable(b.Affectations, 0, sizeof(TAffectationUtilisateur), 3);
    const auto& a = EnregistrementCourant<TAffectationUtilisateur>(b.Affectations);
    // Unique on two parts, profile then user: a user has at most one group in a given profile,
    // which is why a new assignment replaces the former one.
    StockageDefinirIndex(b.Affectations, kAffProfilUtil, 2, true);
    StockageDefinirPartieCle(b.Affectations, kAffProfilUtil, 1, &a.IdentProfil, 4, ComparerCardinal);
    StockageDefinirPartieCle(b.Affectations, kAffProfilUtil, 2, &a.IdentUtilisateur, 4, ComparerCardinal);
    StockageDefinirIndex(b.Affectations, kAffGroupe, 1, false);
    StockageDefinirPartieCle(b.Affectations, kAffGroupe, 1, &a.IdentGroupe, 4, ComparerCardinal);
    StockageDefinirIndex(b.Affectations, kAffUtil, 1, false);
    StockageDefinirPartieCle(b.Affectations, kAffUtil, 1, &a.IdentUtilisateur, 4, ComparerCardinal);
}

// Nulls each pointer once its table is freed, so that no address of a freed table remains;
// ConnecterUtilisateur tests two of these pointers. References taken into the old record buffers
// are dead from here on.
void LibererTablesUtilisateurs() {
    auto& b = BaseUtilisateurs;
    for (TTableStockage** t : {&b.Utilisateurs, &b.Groupes, &b.ProfilsServeur, &b.Affectations}) {
        StockageLibererTable(*t);
        *t = nullptr;
    }
}

// Every record of a table, in record-number order, through a callback that may not move it.
template <class F> void PourChaqueBaseUtilisateurs(TTableStockage* t, F f) {
    TPositionSauvee position(t);
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) f();
}

// Deletes the records of an index whose key the buffer holds (the key set by the caller).
void SupprimerAffectations(uint32_t index, uint32_t ident, uint32_t TAffectationUtilisateur::*champ) {
    // Every turn searches afresh, because the previous search and deletion changed both buffer and
    // cursor. The key field is compared again after the search, so a neighbouring record is not
    // deleted in place of a match. For a user with two assignments, two turns delete and the third
    // finds no match and returns. The field passed must be the one the index is built on.
    TTableStockage* t = BaseUtilisateurs.Affectations;
    for (;;) {
        EnregistrementCourant<TAffectationUtilisateur>(t) = {};
        EnregistrementCourant<TAffectationUtilisateur>(t).*champ = ident;
        StockageChercherCle(t, index);
        if (StockageStatut <= 0 || EnregistrementCourant<TAffectationUtilisateur>(t).*champ != ident) return;
        StockageSupprimerRecord(t);
    }
}

// Looks the supervisor up without moving the users' cursor.
bool SuperviseurPresent() {
    TPositionSauvee position(BaseUtilisateurs.Utilisateurs);
    return ChercherUtilisateurParCode(kCodeSuperviseur);
}

bool EstCodePredefini(const std::string& code) { return EgauxBaseUtilisateurs(code, kCodeSuperviseur) || EgauxBaseUtilisateurs(code, kCodeInvite); }
// The current user: the base's own built-ins, and the workspace account the product declares.
bool EstCourantPredefini() { return EstCodePredefini(UtilisateurCourant().Code.Texte()) || AdministrationDonnees.EstCompteENT(); }

// Deletes the users no assignment names, when that option is on. Predefined accounts are spared
// even without a group. Record numbers are collected first and deleted after the walk, since the
// walk goes on from the cursor and must not lose the record it stands on.
void SupprimerOrphelins() {
    if (!SuppressionOrphelins) return;
    std::vector<uint32_t> aSupprimer;
    TTableStockage* u = BaseUtilisateurs.Utilisateurs;
    TTableStockage* a = BaseUtilisateurs.Affectations;
    PourChaqueBaseUtilisateurs(u, [&] {
        const TUtilisateur& r = EnregistrementCourant<TUtilisateur>(u);
        if (EstCourantPredefini()) return;
        TPositionSauvee pa(a);
        EnregistrementCourant<TAffectationUtilisateur>(a).IdentUtilisateur = r.Ident;
        StockageChercherCle(a, kAffUtil);
        if (StockageStatut != 1) aSupprimer.push_back(StockageNumeroRecordCourant(u));
    });
    for (uint32_t n : aSupprimer)
        if (StockageAllerAuRecord(u, n)) StockageSupprimerRecord(u);
}

// ---------------------------------------------------------------- disk layouts

class Lecteur {
public:
    // Reads forward through a byte buffer it does not own, which must outlive it. Each read first
    // checks what is left; one that fails leaves the position and the output value untouched.
    Lecteur(const uint8_t* p, size_t n) : p_(p), n_(n) {}
    size_t Reste() const { return n_ - pos_; }
    bool U16(uint16_t& v) {
        if (Reste() < 2) return false;
        v = LireU16(p_ + pos_);
        pos_ += 2;
        return true;
    }
    bool U32(uint32_t& v) {
        if (Reste() < 4) return false;
        v = LireU32(p_ + pos_);
        pos_ += 4;
        return true;
    }
    // Returns a pointer into the buffer itself, not a copy, or null when fewer than n bytes are
    // left.
    const uint8_t* Prendre(size_t n) {
        if (Reste() < n) return nullptr;
        const uint8_t* d = p_ + pos_;
        pos_ += n;
        return d;
    }
    // Looks at the next two bytes without consuming them, so that an optional marker can be tested
    // and left in place for the next section when it is something else.
    bool Regarder16(uint16_t& v) const {
        if (Reste() < 2) return false;
        v = LireU16(p_ + pos_);
        return true;
    }

private:
    const uint8_t* p_;
    size_t n_;
    size_t pos_ = 0;
};

// Layout of the 100-byte user record: Ident at 0, name at 4, code at 37, login at 41, coded
// password at 72, permission flag at 89, reserved bytes from 90. A short string takes its capacity
// plus one byte, so the 16-character password fills 72 to 88. CoderFicheUtilisateur must keep the
// same offsets.
void DecoderFicheUtilisateur(const uint8_t* d, TUtilisateur& r) {
    r = {};
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.Code.Lire(d + 37);
    r.Login.Lire(d + 41);
    r.MotDePasse.Lire(d + 72);
    r.ModifMotDePassePossible = d[89];
    std::memcpy(r.Reserve, d + 90, sizeof r.Reserve);
}
void CoderFicheUtilisateur(const TUtilisateur& r, uint8_t* d) {
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    r.Code.Ecrire(d + 37);
    r.Login.Ecrire(d + 41);
    r.MotDePasse.Ecrire(d + 72);
    d[89] = r.ModifMotDePassePossible;
    // The reserved bytes go back as they were read, so a load followed by a write does not lose
    // them.
    std::memcpy(d + 90, r.Reserve, sizeof r.Reserve);
}
// Layout of the 72-byte group record: Ident at 0, name at 4, kind at 37, 32 bytes of rights at 38,
// then one flag byte and one reserved byte. The kind and rights are still those of the file's
// version here; LireContenuProfils converts them afterwards.
void DecoderGroupe(const uint8_t* d, TGroupeUtilisateurs& r) {
    r = {};
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.Nature = d[37];
    std::memcpy(r.Droits, d + 38, 32);
    r.Drapeau = d[70];
    r.Reserve = d[71];
}
void CoderGroupe(const TGroupeUtilisateurs& r, uint8_t* d) {
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    d[37] = r.Nature;
    std::memcpy(d + 38, r.Droits, 32);
    d[70] = r.Drapeau;
    d[71] = r.Reserve;
}
// Layout of the 40-byte profile record: 4 bytes of Ident, 33 of name, 3 reserved.
void DecoderProfil(const uint8_t* d, TProfilServeur& r) {
    r = {};
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    std::memcpy(r.Reserve, d + 37, 3);
}
void CoderProfil(const TProfilServeur& r, uint8_t* d) {
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    std::memcpy(d + 37, r.Reserve, 3);
}
void DecoderAffectation(const uint8_t* d, TAffectationUtilisateur& r) {
    r.IdentProfil = LireU32(d);
    r.IdentUtilisateur = LireU32(d + 4);
    r.IdentGroupe = LireU32(d + 8);
}
void CoderAffectation(const TAffectationUtilisateur& r, uint8_t* d) {
    EcrireU32(r.IdentProfil, d);
    EcrireU32(r.IdentUtilisateur, d + 4);
    EcrireU32(r.IdentGroupe, d + 8);
}

// Kinds written by the first two versions of the groups section.
uint8_t NatureDesVersions1Et2(uint8_t n) { return n <= 1 ? 0 : n == 2 ? 1 : 3; }

// One section: version, count, records; the count is checked against what is left before any
// record is taken. The message key names what went wrong.
template <class T, class Decoder>
bool LireSection(Lecteur& l, uint16_t versionMin, uint16_t versionMax, size_t taille, Decoder decoder,
                 std::vector<T>& sortie, uint16_t& version) {
    uint32_t nombre = 0;
    // The comma expressions set the message key and return false in one statement.
    if (!l.U16(version) || !l.U32(nombre)) return ErreurBaseUtilisateurs = "UtilisateursFichierCoupe", false;
    if (version < versionMin || version > versionMax)
        return ErreurBaseUtilisateurs = "UtilisateursFichierVersion", false;
    // Dividing what is left avoids the overflow a product could have, and the test comes before
    // the vector is sized, so a false count cannot ask for a huge allocation. With 250 bytes left
    // and records of 100, a count of 2 passes and 3 is refused. It also guarantees that Prendre
    // returns no null pointer in the loop below.
    if (nombre > l.Reste() / taille) return ErreurBaseUtilisateurs = "UtilisateursFichierCoupe", false;
    sortie.resize(nombre);
    for (T& r : sortie) decoder(l.Prendre(taille), r);
    return true;
}

// Overwrites the table's buffer even when the record is then refused, for instance by a unique
// index. It does not notify, so loads and merges can add many records and notify once at the end.
template <class T> bool Inserer(TTableStockage* t, const T& r) {
    EnregistrementCourant<T>(t) = r;
    return StockageAjouterRecord(t);
}

template <class T> bool AjouterEtNotifier(TTableStockage* t, const T& r) {
    if (!Inserer(t, r)) return false; // a unique index holds one of its keys
    NotifierBaseUtilisateurs();
    return true;
}

// Rewrites the record the cursor stands on once `changer` edited the buffer; the buffer then shows
// what is stored, changed or not.
template <class F> bool ReecrireBaseUtilisateurs(TTableStockage* t, F changer) {
    // The number is noted before the edit because the cursor has to come back to the same record
    // afterwards; going back reloads it, which drops the edited fields if the write was refused.
    const uint32_t numero = StockageNumeroRecordCourant(t);
    changer();
    const bool ok = StockageModifierRecord(t);
    StockageAllerAuRecord(t, numero);
    if (ok) NotifierBaseUtilisateurs();
    return ok;
}

// Writes a 6-byte header, version then record count, followed by the records in record-number
// order: three groups of 72 bytes make 6 + 216 = 222 bytes. The record size is sizeof(T), whereas
// LireContenuProfils gives the sizes as plain numbers, so both must stay equal.
template <class T, class Coder> void EcrireSection(std::string& o, TTableStockage* t, uint16_t version, Coder coder) {
    uint8_t tete[6];
    EcrireU16(version, tete);
    EcrireU32(StockageNombreRecords(t), tete + 2);
    o.append(reinterpret_cast<const char*>(tete), 6);
    PourChaqueBaseUtilisateurs(t, [&] {
        uint8_t d[sizeof(T)] = {};
        coder(EnregistrementCourant<T>(t), d);
        o.append(reinterpret_cast<const char*>(d), sizeof(T));
    });
}

} // namespace

// ---------------------------------------------------------------- passwords

std::string MotDePasseParDefaut() { return MotDePasseDefautLu; }

// An empty code is not the default password and is answered before any decoding.
bool EstMotDePasseParDefaut(const TClasseCodage& classe, const std::string& code) {
    return !code.empty() && classe.Decoder(code) == MotDePasseParDefaut();
}

// A user whose stored password is the default one is recognised by an empty entry, and typing the
// default itself does not match. Any other password must be typed exactly, case included.
bool VerifierMotDePasse(const std::string& saisi, const std::string& code) {
    const std::string clair = TMotDePasse::Codage.Decoder(code);
    if (clair == MotDePasseParDefaut()) return saisi.empty();
    return saisi == clair;
}

// Expects a password already coded: CreerUtilisateur stores it without coding it again.
void DefinirMotDePasseInitialBaseUtilisateurs(const std::string& code) { MotDePasseInitial = code; }
std::string MotDePasseInitialBaseUtilisateurs() { return MotDePasseInitial; }
void DefinirNomGroupeCourantBaseUtilisateurs(const std::string& nom) { NomGroupeCourant = nom; }
std::string NomGroupeCourantBaseUtilisateurs() { return NomGroupeCourant; }

// The reference designates the table's buffer, not a fixed record: the next search, walk or
// insertion changes what it shows. Copy the record before calling anything that moves the table,
// and go through the modifying functions to store an edit.
TUtilisateur& UtilisateurCourant() { return EnregistrementCourant<TUtilisateur>(BaseUtilisateurs.Utilisateurs); }
TGroupeUtilisateurs& GroupeUtilisateursCourant() { return EnregistrementCourant<TGroupeUtilisateurs>(BaseUtilisateurs.Groupes); }
TProfilServeur& ProfilServeurCourant() { return EnregistrementCourant<TProfilServeur>(BaseUtilisateurs.ProfilsServeur); }

TVerrouBaseUtilisateurs::TVerrouBaseUtilisateurs() { Verrou.lock(); }
TVerrouBaseUtilisateurs::~TVerrouBaseUtilisateurs() { Verrou.unlock(); }

// Keep the returned token: it is the only way to unsubscribe. Unsubscribing with an unknown token
// has no effect.
int AbonnerBaseUtilisateurs(std::function<void()> auditeur) {
    Auditeurs[++DernierJeton] = std::move(auditeur);
    return DernierJeton;
}
void DesabonnerBaseUtilisateurs(int jeton) { Auditeurs.erase(jeton); }

// ---------------------------------------------------------------- reading and writing

void ViderBaseUtilisateurs() {
    // The remembered keys go with the tables; if they stayed, the next merge would skip users and
    // groups of the file as already seen here.
    UtilisateursConnus.clear();
    GroupesConnus.clear();
    LibererTablesLignesAdministration();
    LibererTablesUtilisateurs();
    DefinirTablesUtilisateurs();
}

bool CompleterBaseUtilisateurs() {
    // what was empty before the base's own built-ins, for the product's hooks
    const bool utilisateursVides = NombreUtilisateurs() == 0, groupesVides = NombreGroupesUtilisateurs() == 0;
    const bool profilsVides = StockageNombreRecords(BaseUtilisateurs.ProfilsServeur) == 0;
    // The result of the creation is not tested here: it fails when another user already holds the
    // login, and the presence of the supervisor is checked separately below.
    for (const char* code : {kCodeSuperviseur, kCodeInvite})
        if (!ChercherUtilisateurParCode(code)) CreerUtilisateur(code);
    AdministrationDonnees.CreerComptesIntegres(utilisateursVides);
    // The supervisor cannot be made when another user holds his login: such a base has no
    // administrator account and must not be taken (nor written back) as a sound one.
    const bool superviseur = SuperviseurPresent();
    bool administration = false;
    // The callback assigns and returns the same value, so the walk stops at the first
    // administration group. When there is none, the group created next has the modification kind,
    // hence the copy and the rewrite with the administration kind.
    GroupesUtilisateursParcourir([&] { return administration = GroupeUtilisateursCourant().Nature == ngAdministration; });
    if (!administration && CreerGroupeUtilisateurs(TraduireCle("GroupeUtilisateursAdministration"))) {
        TGroupeUtilisateurs g = GroupeUtilisateursCourant();
        g.Nature = ngAdministration;
        ModifierGroupeUtilisateursCourant(g);
    }
    AdministrationDonnees.CreerGroupesIntegres(groupesVides);
    if (profilsVides) AdministrationDonnees.CreerProfilServeurBidon();
    // A second check by name, because the product's hook runs only for an empty table and the
    // profile may still be missing after it. Ident stays 0 so that CreerProfilServeur takes the
    // next free one.
    if (!ChercherIdentProfilServeur(kProfilBidon)) {
        TProfilServeur p{};
        p.Nom.Affecter(kProfilBidon);
        CreerProfilServeur(p);
    }
    // Must come after the profile exists: without its Ident the guest cannot be assigned and the
    // call does nothing.
    AffecterInviteAuGroupeProfesseurs();
    // before the next load's removal of the users no assignment names
    AdministrationDonnees.AffecterComptesIntegres(utilisateursVides);
    return superviseur;
}

// The teacher's entry logs the guest in, and a teacher's rights of the users base are the guest's
// group's: without a group it could only consult. A base that has none puts it in a modification
// group of its own, which the users' screen shows and governs like any other.
void AffecterInviteAuGroupeProfesseurs() {
    // Both cursors are restored on return. Nothing happens when the profile or the guest is
    // missing, or when the guest already has a group there, so a choice made on the users' screen
    // stands.
    TPositionSauvee pu(BaseUtilisateurs.Utilisateurs), pg(BaseUtilisateurs.Groupes);
    const uint32_t profil = ChercherIdentProfilServeur(kProfilBidon);
    if (profil == 0 || !ChercherUtilisateurParCode(kCodeInvite)) return;
    const uint32_t invite = UtilisateurCourant().Ident;
    if (ChercherGroupeDeUtilisateur(invite, profil)) return;
    const std::string nom = TraduireCle("GroupeUtilisateursProfesseurs");
    // Whether found or just created, the group is the current one afterwards, and the lines below
    // read its kind and Ident from the buffer. A created group has the modification kind.
    if (!ChercherGroupeUtilisateursParNom(nom) && !CreerGroupeUtilisateurs(nom)) return;
    // a group of that name made for administrators would make the guest one
    if (GroupeUtilisateursCourant().Nature == ngAdministration) return;
    AffecterUtilisateurAuProfilUtilPourPrfSrv(invite, GroupeUtilisateursCourant().Ident, profil);
}

namespace {

// The four sections of a profiles file and the default password it carries.
struct ContenuProfils {
    std::vector<TUtilisateur> Utilisateurs;
    std::vector<TGroupeUtilisateurs> Groupes;
    std::vector<TProfilServeur> Profils;
    std::vector<TAffectationUtilisateur> Affectations;
    // The default password in clear and the same value coded as the file holds it. Both are empty
    // when the file carries none or an unusable one, and the station's setting then applies.
    std::string DefautFichier, CodeFichier;
};

bool LireContenuProfils(const uint8_t* octets, size_t taille, ContenuProfils& c) {
    // An empty file is a valid one with no content: the base will hold only its built-ins.
    if (taille == 0) return true;
    Lecteur l(octets, taille);
    uint16_t version = 0, versionGroupes = 0, marque = 0;
    // Sections follow one another without any length or tag, so they must be read in the order
    // EcrireBaseUtilisateursOctets writes them: users, groups, profiles, assignments. The groups'
    // version goes into its own variable because it is needed after the later sections are read.
    bool ok = LireSection(l, 1, kVersionUtilisateurs, 100, DecoderFicheUtilisateur, c.Utilisateurs, version) &&
              LireSection(l, 1, kVersionGroupesUtilisateurs, 72, DecoderGroupe, c.Groupes, versionGroupes);
    // Older writers ended the groups section without its marker: both are read.
    if (ok && l.Regarder16(marque) && marque == kFinSectionGroupes) l.U16(marque);
    ok = ok && LireSection(l, 1, kVersionProfilsServeur, 40, DecoderProfil, c.Profils, version) &&
         LireSection(l, 1, kVersionAffectations, 12, DecoderAffectation, c.Affectations, version);
    uint16_t m = 0;
    // The trailing default password is optional: a missing marker, a cut string, an empty value or
    // one over 12 characters leaves the fields empty without failing the read.
    if (ok && l.Regarder16(m) && m == kMarqueMotDePasseParDefaut && l.U16(m))
        if (const uint8_t* d = l.Prendre(sizeof(ShortString<16>))) {
            ShortString<16> code;
            code.Lire(d);
            const std::string valeur = TMotDePasse::Codage.Decoder(code.Texte());
            if (!valeur.empty() && valeur.size() <= 12) c.DefautFichier = valeur, c.CodeFichier = code.Texte();
        }
    if (ok)
        for (TGroupeUtilisateurs& g : c.Groupes) {
            // Only the first two versions numbered the kinds otherwise: there 0 and 1 become 0, 2
            // becomes 1 and anything above becomes 3. The rights are brought up to date for every
            // version but the current one.
            if (versionGroupes <= 2) g.Nature = NatureDesVersions1Et2(g.Nature);
            if (versionGroupes != kVersionGroupesUtilisateurs) AdministrationDonnees.MettreAJourEnsembleDroits(versionGroupes, g.Droits);
        }
    return ok;
}

// The code is part of the key, so a user whose code was changed on another station appears to the
// merge as one user deleted and another created.
std::pair<uint32_t, std::string> CleUtilisateur(const TUtilisateur& u) { return {u.Ident, u.Code.Texte()}; }
std::pair<uint32_t, std::string> CleGroupe(const TGroupeUtilisateurs& g) { return {g.Ident, g.Nom.Texte()}; }

// To be called when tables and file hold the same content, after a load or a write, because the
// next merge measures differences from this state.
void RetenirConnusDuFichier() {
    UtilisateursConnus.clear();
    PourChaqueBaseUtilisateurs(BaseUtilisateurs.Utilisateurs, [] { UtilisateursConnus.insert(CleUtilisateur(UtilisateurCourant())); });
    GroupesConnus.clear();
    PourChaqueBaseUtilisateurs(BaseUtilisateurs.Groupes, [] { GroupesConnus.insert(CleGroupe(GroupeUtilisateursCourant())); });
}

// The file's changes since this station last read it, taken in before it is written whole: the
// groups created on other stations, then the users created there with their assignments (by the
// names of their groups and profiles), and the users deleted there. This station's own changes
// stand over them. True when the users base changed.
bool FusionnerUtilisateursDuFichier(const ContenuProfils& fichier) {
    bool change = false;
    auto& b = BaseUtilisateurs;
    TPositionSauvee pu(b.Utilisateurs), pg(b.Groupes), pa(b.Affectations);
    for (const TGroupeUtilisateurs& g : fichier.Groupes) {
        // known: this station's deletion or rights stand; the same name made here too: this one's
        if (GroupesConnus.count(CleGroupe(g)) || ChercherGroupeUtilisateursParNom(g.Nom.Texte())) continue;
        TGroupeUtilisateurs r = g;
        // Another group already uses this Ident here, so the incoming one gets the next: with 4
        // taken and 6 the highest, it becomes 7. The file's assignments still reach it, since they
        // are resolved by group name below.
        if (ChercherGroupeUtilisateursParIdent(r.Ident)) r.Ident = IdentSuivant(b.Groupes, kGroupeIdent);
        // The insertion stands before the || so that it runs even when an earlier change has
        // already set the flag.
        change = Inserer(b.Groupes, r) || change;
    }
    std::set<std::pair<uint32_t, std::string>> dansFichier;
    for (const TUtilisateur& u : fichier.Utilisateurs) dansFichier.insert(CleUtilisateur(u));
    std::vector<uint32_t> supprimes;
    PourChaqueBaseUtilisateurs(b.Utilisateurs, [&] {
        const TUtilisateur& u = UtilisateurCourant();
        // Deleted elsewhere means known at the last read or write and now absent from the file. A
        // user created here since then was never known, so it stays; predefined accounts stay in
        // any case.
        if (UtilisateursConnus.count(CleUtilisateur(u)) && !dansFichier.count(CleUtilisateur(u)) && !EstCourantPredefini())
            supprimes.push_back(u.Ident);
    });
    // Deletions come before the additions so that the Ident and login they free can be reused:
    // user 5 whose code changed elsewhere is removed under the old code, then inserted with Ident
    // 5 under the new one.
    for (uint32_t ident : supprimes)
        if (ChercherUtilisateurParIdent(ident) && StockageSupprimerRecord(b.Utilisateurs)) {
            SupprimerAffectations(kAffUtil, ident, &TAffectationUtilisateur::IdentUtilisateur);
            change = true;
        }
    // Gives an empty name when the list has no such Ident.
    const auto nomDe = [](const auto& liste, uint32_t ident) -> std::string {
        for (const auto& r : liste)
            if (r.Ident == ident) return r.Nom.Texte();
        return {};
    };
    for (const TUtilisateur& u : fichier.Utilisateurs) {
        if (UtilisateursConnus.count(CleUtilisateur(u))) continue;
        // the same user made here too (by code or login): this station's stands
        if (ChercherUtilisateurParCode(u.Code.Texte()) || ChercherUtilisateurParLogin(u.Login.Texte())) continue;
        TUtilisateur r = u;
        // The user may be stored under another Ident than in the file. If the file's user 8
        // becomes 9 here, the assignments are still selected by 8 below and inserted for 9.
        if (ChercherUtilisateurParIdent(r.Ident)) r.Ident = IdentSuivant(b.Utilisateurs, kUtilIdent);
        if (!Inserer(b.Utilisateurs, r)) continue;
        change = true;
        for (const TAffectationUtilisateur& a : fichier.Affectations) {
            if (a.IdentUtilisateur != u.Ident) continue;
            const uint32_t profil = ChercherIdentProfilServeur(nomDe(fichier.Profils, a.IdentProfil));
            // An assignment is dropped when its profile or group has no counterpart by name in
            // this base; the user is then kept without it. The successful search leaves the group
            // current, and its local Ident is the one stored.
            if (profil != 0 && ChercherGroupeUtilisateursParNom(nomDe(fichier.Groupes, a.IdentGroupe)))
                Inserer(b.Affectations, TAffectationUtilisateur{profil, r.Ident, GroupeUtilisateursCourant().Ident});
        }
    }
    return change;
}

} // namespace

bool LireBaseUtilisateursOctets(const uint8_t* octets, size_t taille, const std::function<void()>& rappel) {
    TVerrouBaseUtilisateurs verrou;
    ErreurBaseUtilisateurs.clear();
    ContenuProfils c;
    // The bytes are decoded completely into separate lists before the tables are touched. A
    // failure still empties the base further down, while the message key set during decoding is
    // kept.
    bool ok = LireContenuProfils(octets, taille, c);
    // the built-ins added below get the value the file's stations use
    MotDePasseDefautLu = c.DefautFichier.empty() ? MotDePasseDefautReglage : c.DefautFichier;
    CodeDefautLu = c.CodeFichier;
    ViderBaseUtilisateurs();
    if (ok) {
        auto& b = BaseUtilisateurs;
        // The first record refused by a unique index stops all further insertions, and the whole
        // file is then rejected rather than loaded in part.
        for (const auto& r : c.Utilisateurs) ok = ok && Inserer(b.Utilisateurs, r);
        for (const auto& r : c.Groupes) ok = ok && Inserer(b.Groupes, r);
        for (const auto& r : c.Profils) ok = ok && Inserer(b.ProfilsServeur, r);
        for (const auto& r : c.Affectations) ok = ok && Inserer(b.Affectations, r);
        if (!ok) ErreurBaseUtilisateurs = "UtilisateursFichierDoublon";
    }
    if (!ok) {
        // Nobody may log in from a damaged file.
        ViderBaseUtilisateurs();
        return false;
    }
    SupprimerOrphelins();
    if (!CompleterBaseUtilisateurs()) {
        ErreurBaseUtilisateurs = "UtilisateursFichierSansSuperviseur";
        ViderBaseUtilisateurs();
        return false;
    }
    RetenirConnusDuFichier();
    // Every user of the file was read here, those removed above too: the merge of the next write
    // must not take them for users another station made, and write them back.
    for (const TUtilisateur& u : c.Utilisateurs) UtilisateursConnus.insert(CleUtilisateur(u));
    for (const TGroupeUtilisateurs& g : c.Groupes) GroupesConnus.insert(CleGroupe(g));
    // Runs under the lock with the base complete, before the listeners. Neither the callback nor
    // the listeners are called when the load fails.
    if (rappel) rappel();
    NotifierBaseUtilisateurs();
    return true;
}

bool LireBaseUtilisateursFlux(FluxFichier* flux, const std::function<void()>& rappel) {
    // No stream is treated like an empty file: the base is built with its built-ins alone.
    if (!flux) return LireBaseUtilisateursOctets(nullptr, 0, rappel);
    const int64_t taille = flux->Taille();
    // Sizes over 64 MiB (67,108,864 bytes) are refused before any memory is reserved, with the
    // same message key as a truncated file.
    if (taille < 0 || taille > (int64_t{64} << 20)) {
        ErreurBaseUtilisateurs = "UtilisateursFichierCoupe";
        ViderBaseUtilisateurs();
        return false;
    }
    std::vector<uint8_t> octets(static_cast<size_t>(taille));
    flux->Positionner(0);
    if (flux->Lire(octets.data(), taille) != taille) {
        ErreurBaseUtilisateurs = "UtilisateursFichierCoupe";
        ViderBaseUtilisateurs();
        return false;
    }
    return LireBaseUtilisateursOctets(octets.data(), octets.size(), rappel);
}

std::string EcrireBaseUtilisateursOctets() {
    TVerrouBaseUtilisateurs verrou;
    auto& b = BaseUtilisateurs;
    std::string o;
    EcrireSection<TUtilisateur>(o, b.Utilisateurs, kVersionUtilisateurs, CoderFicheUtilisateur);
    EcrireSection<TGroupeUtilisateurs>(o, b.Groupes, kVersionGroupesUtilisateurs, CoderGroupe);
    // Reading accepts files with or without this marker, but it is written every time.
    uint8_t fin[2];
    EcrireU16(kFinSectionGroupes, fin);
    o.append(reinterpret_cast<const char*>(fin), 2);
    EcrireSection<TProfilServeur>(o, b.ProfilsServeur, kVersionProfilsServeur, CoderProfil);
    EcrireSection<TAffectationUtilisateur>(o, b.Affectations, kVersionAffectations, CoderAffectation);
    uint8_t defaut[2 + sizeof(ShortString<16>)];
    EcrireU16(kMarqueMotDePasseParDefaut, defaut);
    ShortString<16> code;
    // The code read from the file is reused as long as it decodes to the value in effect.
    // Otherwise the value is coded anew and remembered, so later writes repeat the same bytes.
    if (CodeDefautLu.empty() || TMotDePasse::Codage.Decoder(CodeDefautLu) != MotDePasseDefautLu)
        CodeDefautLu = TMotDePasse::Coder(MotDePasseDefautLu, {});
    code.Affecter(CodeDefautLu);
    code.Ecrire(defaut + 2);
    o.append(reinterpret_cast<const char*>(defaut), sizeof defaut);
    return o;
}

void EcrireBaseUtilisateursFlux(FluxFichier& flux) {
    TVerrouBaseUtilisateurs verrou;
    // Writing nothing leaves the file on disk as it was.
    if (!SuperviseurPresent()) return;
    // The file may hold what other stations wrote since this one read it: merged first, unless it
    // cannot be read (then it is written as this station holds it, as before).
    const int64_t taille = flux.Taille();
    // An empty file has nothing to merge. One beyond the size limit of the reader is not read
    // either, and what this station holds is written.
    if (taille > 0 && taille <= (int64_t{64} << 20)) {
        std::vector<uint8_t> octets(static_cast<size_t>(taille));
        flux.Positionner(0);
        ContenuProfils fichier;
        // The merge works on the decoded lists only; the tables change just where
        // FusionnerUtilisateursDuFichier finds a difference, and listeners are told only then.
        if (flux.Lire(octets.data(), taille) == taille && LireContenuProfils(octets.data(), octets.size(), fichier)) {
            if (FusionnerUtilisateursDuFichier(fichier)) NotifierBaseUtilisateurs();
        }
        flux.Positionner(0);
    }
    const std::string o = EcrireBaseUtilisateursOctets();
    flux.Ecrire(o.data(), static_cast<int64_t>(o.size()));
    // The file now equals the tables, so this becomes the reference for the next merge. Without
    // it, users created here and written now would look unknown if another station deleted them
    // later, and would not be removed.
    RetenirConnusDuFichier();
}

// ---------------------------------------------------------------- lookups

bool ChercherUtilisateurParIdent(uint32_t ident) {
    // The search key replaces the field of the record shown so far, so after a failed search the
    // buffer no longer describes a stored record. Callers that need their current record keep a
    // TPositionSauvee around the call.
    UtilisateurCourant().Ident = ident;
    return ChercherBaseUtilisateurs(BaseUtilisateurs.Utilisateurs, kUtilIdent);
}

bool ChercherUtilisateurParCode(const std::string& code) {
    // An empty code is answered before the key is set, so the buffer stays as it was.
    if (code.empty()) return false;
    UtilisateurCourant().Code.Affecter(code);
    return ChercherBaseUtilisateurs(BaseUtilisateurs.Utilisateurs, kUtilCode);
}

bool ChercherUtilisateurParLogin(const std::string& login) {
    if (login.empty()) return false;
    UtilisateurCourant().Login.Affecter(login);
    return ChercherBaseUtilisateurs(BaseUtilisateurs.Utilisateurs, kUtilLogin);
}

namespace {
// Walks in record order; the next record is found before the action runs, so it may move the cursor.
bool ParcourirBaseUtilisateurs(TTableStockage* t, const RappelBaseUtilisateurs& action) {
    // With all numbers noted first, the action may also delete or add records: a record gone
    // meanwhile is skipped, and one added is not visited. An action returning true stops the walk,
    // which leaves the cursor where the action put it.
    std::vector<uint32_t> numeros;
    PourChaqueBaseUtilisateurs(t, [&] { numeros.push_back(StockageNumeroRecordCourant(t)); });
    for (uint32_t n : numeros)
        if (StockageAllerAuRecord(t, n) && action()) return true;
    return false;
}
} // namespace

bool ParcourirUtilisateurs(const RappelBaseUtilisateurs& action) { return ParcourirBaseUtilisateurs(BaseUtilisateurs.Utilisateurs, action); }
bool GroupesUtilisateursParcourir(const RappelBaseUtilisateurs& action) { return ParcourirBaseUtilisateurs(BaseUtilisateurs.Groupes, action); }

bool ChercherGroupeUtilisateursParNom(const std::string& nom) {
    GroupeUtilisateursCourant().Nom.Affecter(nom);
    return ChercherBaseUtilisateurs(BaseUtilisateurs.Groupes, kGroupeNom);
}

bool ChercherGroupeUtilisateursParIdent(uint32_t ident) {
    GroupeUtilisateursCourant().Ident = ident;
    return ChercherBaseUtilisateurs(BaseUtilisateurs.Groupes, kGroupeIdent);
}

bool ChercherProfilServeurParNom(const std::string& nom) {
    ProfilServeurCourant().Nom.Affecter(nom);
    return ChercherBaseUtilisateurs(BaseUtilisateurs.ProfilsServeur, kProfilNom);
}

// Returns 0 when no profile has that name, a value IdentSuivant does not give out. The saved
// position leaves the caller's current profile in place.
uint32_t ChercherIdentProfilServeur(const std::string& nom) {
    TPositionSauvee position(BaseUtilisateurs.ProfilsServeur);
    return ChercherProfilServeurParNom(nom) ? ProfilServeurCourant().Ident : 0;
}

// Takes the lowest Ident among the administration groups, whatever their order in the table: with
// groups 6 and 3 the answer is 3. Returns 0 when there is none.
uint32_t IdentGroupeAdministrationParDefaut() {
    uint32_t ident = 0;
    TPositionSauvee position(BaseUtilisateurs.Groupes);
    PourChaqueBaseUtilisateurs(BaseUtilisateurs.Groupes, [&] {
        const auto& g = GroupeUtilisateursCourant();
        if (g.Nature == ngAdministration && (ident == 0 || g.Ident < ident)) ident = g.Ident;
    });
    return ident;
}

// On success the group is the current one, which is the actual result for callers; the users and
// assignments cursors are restored. The supervisor needs no assignment: whatever the profile, he
// gets the administration group of lowest Ident. Other users get the group of their assignment in
// that profile, and false means they have none.
bool ChercherGroupeDeUtilisateur(uint32_t identUtilisateur, uint32_t identProfil) {
    {
        TPositionSauvee position(BaseUtilisateurs.Utilisateurs);
        if (ChercherUtilisateurParIdent(identUtilisateur) && EstUtilisateurSuperviseur()) {
            const uint32_t admin = IdentGroupeAdministrationParDefaut();
            return admin != 0 && ChercherGroupeUtilisateursParIdent(admin);
        }
    }
    TTableStockage* a = BaseUtilisateurs.Affectations;
    TPositionSauvee position(a);
    auto& r = EnregistrementCourant<TAffectationUtilisateur>(a);
    r.IdentProfil = identProfil;
    r.IdentUtilisateur = identUtilisateur;
    if (!ChercherBaseUtilisateurs(a, kAffProfilUtil)) return false;
    // The search has just replaced the buffer r refers to, so IdentGroupe is now that of the
    // assignment found.
    return ChercherGroupeUtilisateursParIdent(r.IdentGroupe);
}

bool AllerAuGroupeUtilisateurPourProfil(uint32_t identProfil) {
    return ChercherGroupeDeUtilisateur(UtilisateurCourant().Ident, identProfil);
}

uint32_t NombreUtilisateurs() { return StockageNombreRecords(BaseUtilisateurs.Utilisateurs); }
uint32_t NombreGroupesUtilisateurs() { return StockageNombreRecords(BaseUtilisateurs.Groupes); }

// ---------------------------------------------------------------- changes

bool CreerUtilisateur(const std::string& code) {
    TTableStockage* t = BaseUtilisateurs.Utilisateurs;
    // The code is cut to three characters and also serves as login: "DUPONT" gives "DUP" for both.
    // Creation fails if another user holds either of them.
    const std::string c = code.substr(0, 3);
    TUtilisateur r{};
    r.Ident = IdentSuivant(t, kUtilIdent);
    r.Code.Affecter(c);
    r.Login.Affecter(c);
    r.Nom.Affecter("");
    r.MotDePasse.Affecter(MotDePasseInitial.empty() ? TMotDePasse::Coder(MotDePasseParDefaut(), {}) : MotDePasseInitial);
    // Only the supervisor starts with the permission to change his own password; for others it has
    // to be granted later.
    r.ModifMotDePassePossible = EgauxBaseUtilisateurs(c, kCodeSuperviseur) ? 1 : 0;
    return AjouterEtNotifier(t, r);
}

bool ModifierUtilisateurCourant(const TUtilisateur& u) {
    TTableStockage* t = BaseUtilisateurs.Utilisateurs;
    // The record is found by u's Ident, which reloads the buffer. The argument must therefore be a
    // copy: passing the buffer itself would lose the edits before they are stored.
    if (!ChercherUtilisateurParIdent(u.Ident)) return false;
    return ReecrireBaseUtilisateurs(t, [&] {
        TUtilisateur& r = UtilisateurCourant();
        r.Nom = u.Nom;
        r.Code = u.Code;
        // The login follows the code: the Login of the argument is ignored, and changing any other
        // field also sets the login to the code.
        r.Login.Affecter(u.Code.Texte());
        r.MotDePasse = u.MotDePasse;
        r.ModifMotDePassePossible = u.ModifMotDePassePossible;
        std::memcpy(r.Reserve, u.Reserve, sizeof r.Reserve);
    });
}

bool ChangerMotDePasseUtilisateur(const std::string& codeMotDePasse, bool forcer) {
    TTableStockage* t = BaseUtilisateurs.Utilisateurs;
    // Going to the record the cursor already stands on reloads it as stored, which discards
    // unsaved edits of the buffer, and gives up when there is no such record. The other operations
    // on a current record begin the same way.
    if (!StockageAllerAuRecord(t, StockageNumeroRecordCourant(t))) return false;
    // Without forcer, the user's own permission flag decides. The new password is expected already
    // coded.
    if (!forcer && !UtilisateurCourant().ModifMotDePassePossible) return false;
    TUtilisateur u = UtilisateurCourant();
    u.MotDePasse.Affecter(codeMotDePasse);
    return ModifierUtilisateurCourant(u);
}

bool SupprimerUtilisateurCourant() {
    TTableStockage* t = BaseUtilisateurs.Utilisateurs;
    if (!StockageAllerAuRecord(t, StockageNumeroRecordCourant(t))) return false;
    if (EstUtilisateurSuperviseur()) return false;
    // Noted before the deletion, since the buffer cannot be relied on afterwards and the
    // assignments are removed by this Ident.
    const uint32_t ident = UtilisateurCourant().Ident;
    if (!StockageSupprimerRecord(t)) return false;
    SupprimerAffectations(kAffUtil, ident, &TAffectationUtilisateur::IdentUtilisateur);
    NotifierBaseUtilisateurs();
    return true;
}

bool CreerGroupeUtilisateurs(const std::string& nom) {
    TTableStockage* t = BaseUtilisateurs.Groupes;
    TGroupeUtilisateurs g{};
    g.Ident = IdentSuivant(t, kGroupeIdent);
    g.Nom.Affecter(nom);
    // A new group may modify and holds all rights; to restrict it, change it after creation.
    g.Nature = ngModification;
    std::memset(g.Droits, 0xFF, sizeof g.Droits);
    g.Droits[0] &= 0xFE; // bit 0 carries no right
    g.Drapeau = 1;
    return AjouterEtNotifier(t, g);
}

bool ModifierGroupeUtilisateursCourant(const TGroupeUtilisateurs& g) {
    TTableStockage* t = BaseUtilisateurs.Groupes;
    if (!ChercherGroupeUtilisateursParIdent(g.Ident)) return false;
    // The reserved byte is not copied from g: the stored one remains.
    return ReecrireBaseUtilisateurs(t, [&] {
        TGroupeUtilisateurs& r = GroupeUtilisateursCourant();
        r.Nom = g.Nom;
        r.Nature = g.Nature;
        std::memcpy(r.Droits, g.Droits, sizeof r.Droits);
        r.Drapeau = g.Drapeau;
    });
}

bool ModifierDroitsGroupeCourant(const TEnsembleDroits& droits) {
    TTableStockage* t = BaseUtilisateurs.Groupes;
    if (!StockageAllerAuRecord(t, StockageNumeroRecordCourant(t))) return false;
    TGroupeUtilisateurs g = GroupeUtilisateursCourant();
    // False also covers the cases where nothing needs writing: the rights of an administration
    // group are not edited, and identical rights cause neither a write nor a notification.
    if (g.Nature == ngAdministration || std::memcmp(g.Droits, droits, sizeof g.Droits) == 0) return false;
    std::memcpy(g.Droits, droits, sizeof g.Droits);
    return ModifierGroupeUtilisateursCourant(g);
}

bool SupprimerGroupeUtilisateursCourant() {
    TTableStockage* t = BaseUtilisateurs.Groupes;
    if (!StockageAllerAuRecord(t, StockageNumeroRecordCourant(t))) return false;
    const uint32_t ident = GroupeUtilisateursCourant().Ident;
    if (!StockageSupprimerRecord(t)) return false;
    // No assignment may name a group that no longer exists.
    SupprimerAffectations(kAffGroupe, ident, &TAffectationUtilisateur::IdentGroupe);
    // Must follow the removal of the assignments: only then do the members of the deleted group
    // count as orphans. It acts only when the option is on.
    SupprimerOrphelins();
    NotifierBaseUtilisateurs();
    return true;
}

// Creates the assignment or moves the user to another group, as the pair profile and user is
// unique. If the user is already in that group, it returns true without writing or notifying. With
// an assignment (profile 1, user 5, group 2), asking for group 3 rewrites that record instead of
// adding one.
bool AffecterUtilisateurAuProfilUtilPourPrfSrv(uint32_t identUtilisateur, uint32_t identGroupe, uint32_t identProfil) {
    TTableStockage* a = BaseUtilisateurs.Affectations;
    auto& r = EnregistrementCourant<TAffectationUtilisateur>(a);
    r.IdentProfil = identProfil;
    r.IdentUtilisateur = identUtilisateur;
    if (ChercherBaseUtilisateurs(a, kAffProfilUtil)) {
        if (r.IdentGroupe == identGroupe) return true;
        r.IdentGroupe = identGroupe;
        if (!StockageModifierRecord(a)) return false;
    } else if (!Inserer(a, TAffectationUtilisateur{identProfil, identUtilisateur, identGroupe})) {
        return false;
    }
    NotifierBaseUtilisateurs();
    return true;
}

bool CreerProfilServeur(const TProfilServeur& p) {
    TTableStockage* t = BaseUtilisateurs.ProfilsServeur;
    TProfilServeur r = p;
    // An Ident of 0 asks for the next free one; any other is kept, and the insertion fails if it
    // is taken.
    if (r.Ident == 0) r.Ident = IdentSuivant(t, kProfilIdent);
    return AjouterEtNotifier(t, r);
}

// Clears only the buffer; the stored record is unchanged.
void ViderEnregistrementUtilisateur() { UtilisateurCourant() = {}; }
void ViderEnregistrementProfilServeur() { ProfilServeurCourant() = {}; }
void DefinirSuppressionUtilisateursOrphelins(bool supprimer) { SuppressionOrphelins = supprimer; }

// ---------------------------------------------------------------- tests

bool EstUtilisateurSuperviseur() { return EgauxBaseUtilisateurs(UtilisateurCourant().Code.Texte(), kCodeSuperviseur); }

bool EstUtilisateurPredefini() { return EstCourantPredefini(); }

bool EstGroupeAdministration() { return GroupeUtilisateursCourant().Nature == ngAdministration; }

bool EstGroupeNonSupprimable() { return EstGroupeAdministration(); }

// ---------------------------------------------------------------- the logged-in user

void ConnecterUtilisateur(const std::string& code) {
    // The codes are set before the lookup, so they hold the requested user even when the base does
    // not know him. In that case the password permission is false and the access mode is left
    // alone.
    G_CodeUtilisateurConnecte = code.substr(0, 3);
    CodeUtilisateurCourant = G_CodeUtilisateurConnecte;
    TVerrouBaseUtilisateurs verrou;
    TPositionSauvee position(BaseUtilisateurs.Utilisateurs);
    const bool trouve = ChercherUtilisateurParCode(code);
    G_ModifMotDePassePossible = trouve && UtilisateurCourant().ModifMotDePassePossible;
    if (!trouve || !BaseUtilisateurs.Groupes || !BaseUtilisateurs.Affectations) return;
    TPositionSauvee groupes(BaseUtilisateurs.Groupes);
    // A group of the consultation kind switches the station to consultation. Both cursors are
    // saved because the search makes the user's group current.
    if (ChercherGroupeDeUtilisateur(UtilisateurCourant().Ident, ChercherIdentProfilServeur(kProfilBidon)) &&
        GroupeUtilisateursCourant().Nature == ngConsultation)
        ModeAcces = kAccesConsultation;
}

bool SuperviseurEstConnecte() {
    TPositionSauvee position(BaseUtilisateurs.Utilisateurs);
    // The connected code alone is not enough: the supervisor must also exist in the base now
    // loaded.
    return EgauxBaseUtilisateurs(CodeUtilisateurCourant, kCodeSuperviseur) && ChercherUtilisateurParCode(CodeUtilisateurCourant);
}

// The first answer is kept in the caller's variable and returned from then on. After another login
// the caller must reset it to get a fresh one.
bool SuperviseurEstConnecte(std::optional<bool>& memorise) {
    if (!memorise) memorise = SuperviseurEstConnecte();
    return *memorise;
}

bool EstUtilisateurCourantAdministrateur() {
    TVerrouBaseUtilisateurs verrou;
    TPositionSauvee utilisateurs(BaseUtilisateurs.Utilisateurs);
    TPositionSauvee groupes(BaseUtilisateurs.Groupes);
    if (!ChercherUtilisateurParCode(CodeUtilisateurCourant)) return false;
    if (EstUtilisateurSuperviseur()) return true;
    // Tested before the group, so the guest is not an administrator even if assigned to an
    // administration group.
    if (EgauxBaseUtilisateurs(UtilisateurCourant().Code.Texte(), kCodeInvite)) return false;
    return AllerAuGroupeUtilisateurPourProfil(ChercherIdentProfilServeur(kProfilBidon)) && EstGroupeAdministration();
}

bool UtilisateurCourantEstAdministrateur() { return EstUtilisateurCourantAdministrateur(); }

// ---------------------------------------------------------------- administration rows

TTableStockage* TableLignesDeListe(int tag) { return tag >= 1 && tag <= 3 ? LignesBaseUtilisateurs[tag - 1] : nullptr; }

void LibererTablesLignesAdministration() {
    for (TTableStockage*& t : LignesBaseUtilisateurs) {
        StockageLibererTable(t);
        t = nullptr;
    }
}

// Rebuilds the rows of the three lists from nothing: kind 0 for a group, kind 1 for a user under
// his group. Positions and record numbers are copied at this moment, so a later change of names,
// codes or assignments shows only after another call.
void ConstruireLignesAdministration() {
    LibererTablesLignesAdministration();
    for (TTableStockage*& t : LignesBaseUtilisateurs) {
        StockageCreerTable(t, 0, sizeof(LigneListeAdministration), 2);
        const auto& l = EnregistrementCourant<LigneListeAdministration>(t);
        // The kind is part of the key because group record 3 and user record 3 are different rows
        // with the same number.
        StockageDefinirIndex(t, kLigneGenreRecord, 2, true);
        StockageDefinirPartieCle(t, kLigneGenreRecord, 1, &l.Genre, 1, ComparerOctet);
        StockageDefinirPartieCle(t, kLigneGenreRecord, 2, &l.NumeroLigne, 4, ComparerCardinal);
        // Sorts each group ahead of its users, groups by name and users by code. For the group at
        // position 2 with users at positions 1 and 5, the keys are (1,2,0,2), (1,2,1,1) and
        // (1,2,1,5). Un is 1 in every row.
        StockageDefinirIndex(t, kLigneOrdre, 4, false);
        StockageDefinirPartieCle(t, kLigneOrdre, 1, &l.Un, 1, ComparerOctet);
        StockageDefinirPartieCle(t, kLigneOrdre, 2, &l.PositionNomGroupe, 4, ComparerCardinal);
        StockageDefinirPartieCle(t, kLigneOrdre, 3, &l.Genre, 1, ComparerOctet);
        StockageDefinirPartieCle(t, kLigneOrdre, 4, &l.PositionLigne, 4, ComparerCardinal);
    }
    // Kinds up to ngModification go to the first list, ngSaisieAbsences to the third and the
    // remaining ones to the second.
    auto tableDeNature = [](uint8_t nature) { return LignesBaseUtilisateurs[nature <= ngModification ? 0 : nature == ngSaisieAbsences ? 2 : 1]; };
    TTableStockage* g = BaseUtilisateurs.Groupes;
    TTableStockage* u = BaseUtilisateurs.Utilisateurs;
    TPositionSauvee pg(g);
    TPositionSauvee pu(u);
    auto ajouter = [](TTableStockage* t, uint32_t groupe, uint32_t posGroupe, uint32_t ligne, uint32_t posLigne, uint8_t genre) {
        LigneListeAdministration l{};
        l.Un = 1;
        l.NumeroGroupe = groupe;
        l.PositionNomGroupe = posGroupe;
        l.NumeroLigne = ligne;
        l.PositionLigne = posLigne;
        l.Genre = genre;
        Inserer(t, l);
    };
    PourChaqueBaseUtilisateurs(g, [&] {
        const uint32_t n = StockageNumeroRecordCourant(g);
        const uint32_t pos = StockagePositionDuRecord(g, n, kGroupeNom);
        ajouter(tableDeNature(GroupeUtilisateursCourant().Nature), n, pos, n, pos, 0);
    });
    const uint32_t profil = ChercherIdentProfilServeur(kProfilBidon);
    std::vector<uint32_t> numeros;
    PourChaqueBaseUtilisateurs(u, [&] { numeros.push_back(StockageNumeroRecordCourant(u)); });
    for (uint32_t n : numeros) {
        if (!StockageAllerAuRecord(u, n)) continue;
        const std::string code = UtilisateurCourant().Code.Texte();
        // the guest is listed: its group gives the teachers their rights
        if (EgauxBaseUtilisateurs(code, kCodeEnt)) continue;
        // A user without a group in this profile gets no row. The supervisor is listed under the
        // administration group found for him, without needing an assignment. The search leaves the
        // group current, which the next lines use.
        if (!ChercherGroupeDeUtilisateur(UtilisateurCourant().Ident, profil)) continue;
        const uint32_t ng = StockageNumeroRecordCourant(g);
        ajouter(tableDeNature(GroupeUtilisateursCourant().Nature), ng, StockagePositionDuRecord(g, ng, kGroupeNom), n,
                StockagePositionDuRecord(u, n, kUtilCode), 1);
    }
}

// ---------------------------------------------------------------- module

void InitialiserBaseUtilisateurs() {
    {
        win::SettingsStore reglages;
        // Stands both when the settings key cannot be opened and when it holds no such value.
        std::string valeur = kMotDePasseParDefautHistorique;
        if (reglages.OpenKey("Utilisateurs", false)) valeur = reglages.ReadString("MotDePasseParDefaut", valeur);
        // Cut to 12 characters, the longest value LireContenuProfils accepts back from a file.
        MotDePasseDefautReglage = valeur.substr(0, 12);
        MotDePasseDefautLu = MotDePasseDefautReglage;
        CodeDefautLu.clear();
    }
    // Creates the tables, empty and without built-ins; those come with the first load.
    ViderBaseUtilisateurs();
    MotDePasseInitial.clear();
    NomGroupeCourant.clear();
    SuppressionOrphelins = false;
    G_CodeUtilisateurConnecte.clear();
    G_ModifMotDePassePossible = false;
    CheminFichierProfils = win::DataFolder() + "/Tvl2007.Profils";
    // The table layer reaches this module through these hooks, so they are set once the tables
    // exist.
    TablesDonnees.LireBaseUtilisateurs = LireBaseUtilisateursFlux;
    TablesDonnees.EcrireBaseUtilisateurs = EcrireBaseUtilisateursFlux;
    TablesDonnees.EstAdministrateur = [] { return EstUtilisateurCourantAdministrateur(); };
    TablesDonnees.AccesEnModification = AccesEnModification;
    // the users base's own rule for a program without shell; the shell puts its own in place
    CoquilleDonnees.EstSuperviseurConnecte = [] { return SuperviseurEstConnecte(); };
}

// Closes the profiles file before its path is forgotten, and drops the listeners without a last
// notification. The tables are freed and not created again, so InitialiserBaseUtilisateurs must
// run before the base is used once more.
void FinaliserBaseUtilisateurs() {
    FermerFichierProfils();
    CheminFichierProfils.clear();
    TablesDonnees.LireBaseUtilisateurs = TablesPourDonnees{}.LireBaseUtilisateurs;
    TablesDonnees.EcrireBaseUtilisateurs = TablesPourDonnees{}.EcrireBaseUtilisateurs;
    TablesDonnees.AccesEnModification = TablesPourDonnees{}.AccesEnModification;
    Auditeurs.clear();
    LibererTablesLignesAdministration();
    LibererTablesUtilisateurs();
}

} // namespace tvl
