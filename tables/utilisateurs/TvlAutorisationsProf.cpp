/*
 * Stores the teacher profiles and answers whether a teacher holds a given right. A question goes
 * from the teacher's record number to his profile's record number, then to a byte in the offline,
 * teacher-mode or web block, with the profile cursor put back afterwards. Old record layouts are
 * spread onto the current byte positions while decoding, so the accessors know a single layout.
 * Creations, edits and deletions go through the table unit, which InitialiserAutorisationsProf
 * must have built before any other call here.
 */
#include "tables/utilisateurs/TvlAutorisationsProf.h"

#include <cstring>
#include <memory>

#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexLibelleAutorisationsProf = 2;
// Disk positions, packed: 4 bytes of Ident and 31 of label give 35, 13 offline bytes give 48, 56
// teacher-mode bytes give 104, and 56 web bytes end the record at 160. In memory each block sits 4
// bytes further on, because CleFichier comes first there and is not stored.
constexpr uint32_t kDecalageHorsLigne = 35, kDecalageProf = 48, kDecalageWeb = 104;

// Copies of bytes of an old record (Sn: byte n) into the blocks of a cleared memory record.
struct Conversion {
    // Both members refer to the caller's buffers, so a Conversion must not outlive the decoder
    // call that builds it.
    const uint8_t* S;
    AutorisationProfesseur& R;
    // Arguments are first target byte, count, first source byte: O(6, 2, 38) puts S38 and S39 into
    // o6 and o7. Nothing checks the bounds, so i + n has to stay within the 13 bytes of the block,
    // or 56 for T.
    void O(int i, int n, int s) {
        for (int k = 0; k < n; ++k) R.HorsLigne[i + k] = S[s + k];
    }
    void T(int i, int n, int s) {
        for (int k = 0; k < n; ++k) R.ModeEnseignant[i + k] = S[s + k];
    }
    // The week counts are moved as 4 raw bytes, so i must be 20 or 24, where the accessors read
    // them back as one integer.
    void T32(int i, int s) { std::memcpy(R.ModeEnseignant + i, S + s, 4); }
    // For rights an old layout has no byte for but whose holders must keep them: without this they
    // would stay at the 0 left by the clearing, which means refused.
    void UnsO(std::initializer_list<int> l) {
        for (int i : l) R.HorsLigne[i] = 1;
    }
    void UnsT(std::initializer_list<int> l) {
        for (int i : l) R.ModeEnseignant[i] = 1;
    }
};

// Ident and label have kept the same place in the five layouts, so every decoder shares this.
void LireEntete(const uint8_t* d, AutorisationProfesseur& r) {
    r.Ident = LireU32(d);
    r.Libelle.Lire(d + 4);
}

// Current layout, copied block by block. CleFichier is left as it was, since the disk record has
// no place for it.
bool DecoderAutorisationsProf(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<AutorisationProfesseur*>(m);
    LireEntete(d, r);
    std::memcpy(r.HorsLigne, d + kDecalageHorsLigne, kTailleBlocHorsLigne);
    std::memcpy(r.ModeEnseignant, d + kDecalageProf, kTailleBlocProf);
    std::memcpy(r.Web, d + kDecalageWeb, kTailleBlocProf);
    return true;
}

// Exact mirror of DecoderAutorisationsProf: a position or size changed in one must change in the
// other, with a new entry in the layout list for the records already written.
void CoderAutorisationsProf(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const AutorisationProfesseur*>(m);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
    std::memcpy(d + kDecalageHorsLigne, r.HorsLigne, kTailleBlocHorsLigne);
    std::memcpy(d + kDecalageProf, r.ModeEnseignant, kTailleBlocProf);
    std::memcpy(d + kDecalageWeb, r.Web, kTailleBlocProf);
}

// Start of the four old-layout decoders. Clearing first makes a right that the old record does not
// mention read as 0 instead of whatever the buffer held before.
AutorisationProfesseur& ViderAutorisationsProf(const uint8_t* d, void* m) {
    auto& r = *static_cast<AutorisationProfesseur*>(m);
    std::memset(&r, 0, sizeof r);
    LireEntete(d, r);
    return r;
}

// Before 6.0.0: 76 bytes.
bool Decoder76(const uint8_t* d, void* m, const DescriptionTable&) {
    AutorisationProfesseur& r = ViderAutorisationsProf(d, m);
    Conversion c{d, r};
    c.UnsO({0, 4, 5});
    c.O(1, 3, 35);
    c.O(6, 2, 38);
    c.O(9, 2, 40);
    c.UnsT({0, 11, 12, 39, 50});
    c.T(1, 5, 44);
    c.T(7, 1, 49);
    c.T(16, 2, 52);
    c.T32(20, 56);
    c.T32(24, 60);
    c.T(28, 2, 64);
    c.T(41, 2, 68);
    c.T(44, 2, 70);
    c.T(48, 1, 72);
    r.Web[0] = 1;
    return true;
}

// Before 7.0.0: 80 bytes. Two rights that the base file did not carry are granted only when the
// record comes from a per-table file.
bool Decoder80AutorisationsProf(const uint8_t* d, void* m, const DescriptionTable&) {
    AutorisationProfesseur& r = ViderAutorisationsProf(d, m);
    Conversion c{d, r};
    // The flag depends on where the record is being read from, not on its bytes: it fills o4 and
    // t43, which the 80-byte layout lacks.
    const uint8_t fichierTable = DecodageDepuisFichierTable ? 1 : 0;
    c.O(0, 4, 35);
    r.HorsLigne[4] = fichierTable;
    c.UnsO({5});
    c.O(6, 2, 39);
    c.O(9, 2, 41);
    c.T(0, 6, 44);
    c.UnsT({6, 11, 12, 39});
    c.T(7, 2, 50);
    c.T(16, 2, 52);
    c.T32(20, 56);
    c.T32(24, 60);
    c.T(28, 2, 64);
    c.T(41, 2, 68);
    r.ModeEnseignant[43] = fichierTable;
    c.T(44, 2, 70);
    c.T(48, 1, 72);
    c.T(50, 2, 73);
    c.T(52, 1, 75);
    r.Web[0] = d[76];
    return true;
}

// Before 8.0.0.0: 124 bytes. The old punishment rights serve for the sanctions too.
bool Decoder124(const uint8_t* d, void* m, const DescriptionTable&) {
    AutorisationProfesseur& r = ViderAutorisationsProf(d, m);
    Conversion c{d, r};
    c.O(0, 4, 35);
    c.UnsO({4, 5});
    c.O(6, 5, 39);
    c.T(0, 9, 44);
    c.UnsT({11, 12, 39});
    c.T(16, 2, 56);
    c.T32(20, 60);
    c.T32(24, 64);
    c.T(28, 2, 68);
    c.T(32, 2, 72);
    // Bytes 72 and 73 are read twice on purpose, for t32 and t33 (punishments) and again for t36
    // and t37 (sanctions); byte 74 likewise gives both statistics rights, t35 and t38.
    c.T(36, 2, 72);
    c.T(35, 1, 74);
    c.T(38, 1, 74);
    c.T(41, 5, 75);
    c.T(48, 1, 80);
    c.T(50, 2, 81);
    c.T(52, 1, 83);
    r.Web[0] = d[84];
    // The old web block starts at 84 and parallels the teacher-mode one at 44: t41 came from byte
    // 75, 31 into its block, so its twin w41 is at 84 + 31 = 115. The other web bytes, apart from
    // w0, stay 0.
    r.Web[41] = d[115];
    return true;
}

// Before 9.0.0.0: 136 bytes, the teacher-mode and web blocks in a 44-byte layout of their own.
void BlocAncien(const uint8_t* s, uint8_t* bloc) {
    // One run of consecutive bytes: Nombre bytes from position Ancien of the 44-byte block go to
    // position Nouveau of the 56-byte one.
    struct Plage {
        int Ancien, Nouveau, Nombre;
    };
    // Example: {35, 41, 5} moves old bytes 35 to 39 to 41 to 45. Old bytes 14, 15 and 27 are
    // dropped, and positions no run reaches, such as 34, 40 or 47, keep the 0 of the cleared
    // record.
    static constexpr Plage kPlages[] = {{0, 0, 10},  {10, 11, 2}, {12, 16, 2}, {16, 20, 4}, {20, 24, 4},
                                        {24, 28, 3}, {28, 32, 2}, {30, 35, 1}, {31, 36, 2}, {33, 38, 1},
                                        {34, 39, 1}, {35, 41, 5}, {40, 48, 1}, {41, 50, 2}, {43, 52, 1}};
    for (const Plage& p : kPlages) std::memcpy(bloc + p.Nouveau, s + p.Ancien, p.Nombre);
}

bool Decoder136(const uint8_t* d, void* m, const DescriptionTable&) {
    AutorisationProfesseur& r = ViderAutorisationsProf(d, m);
    // That layout had 11 offline bytes, so o11 and o12 stay 0. The two blocks follow at 48 and 48
    // + 44 = 92, and 92 + 44 gives the 136 bytes.
    std::memcpy(r.HorsLigne, d + 35, 11);
    BlocAncien(d + 48, r.ModeEnseignant);
    BlocAncien(d + 92, r.Web);
    return true;
}

// Sets the granted rights and nothing else, so the record must arrive cleared; the week counts are
// left alone too.
void Initialiser_AutorisationsProf(void* m) {
    auto& r = *static_cast<AutorisationProfesseur*>(m);
    for (int i : {0, 1, 4, 5}) r.HorsLigne[i] = 1;
    for (int i : {0, 1, 6, 11, 12, 39, 43}) r.ModeEnseignant[i] = 1;
    r.Web[0] = 1;
}

void DefinirIndexAutorisationsProf(TTableStockage* t) {
    // The key part is described by its address in the table's current-record buffer, hence the
    // reference to the live record rather than to a copy.
    const auto& b = EnregistrementCourant<AutorisationProfesseur>(t);
    StockageDefinirIndex(t, kIndexLibelleAutorisationsProf, 1, true);
    StockageDefinirPartieCle(t, kIndexLibelleAutorisationsProf, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

// Owned here, from InitialiserAutorisationsProf to FinaliserAutorisationsProf. The tests on
// TableAutorisationsProf() below concern the table inside the unit and need the unit itself to
// exist.
std::unique_ptr<TUniteTable> Unite_AutorisationsProf;

TTableStockage* TableAutorisationsProf() { return Unite_AutorisationsProf->Table(); }

// Reads the right of a profile, both cursors kept; 0 when the profile does not exist.
int32_t LireDroit(uint32_t profil, int bloc, int octet, bool entier = false) {
    if (!TableAutorisationsProf() || profil == 0) return 0;
    TPositionSauvee position(TableAutorisationsProf());
    if (!StockageAllerAuRecord(TableAutorisationsProf(), profil)) return 0;
    const AutorisationProfesseur& r = AutorisationProfCourante();
    const uint8_t* b = bloc == 0 ? r.HorsLigne : bloc == 1 ? r.ModeEnseignant : r.Web;
    // The value is taken out of the record buffer before `position` is destroyed and moves the
    // cursor back.
    if (!entier) return b[octet];
    int32_t v;
    std::memcpy(&v, b + octet, 4);
    return v;
}

// The profile of a teacher; False for no teacher or a teacher that does not exist.
bool ProfilDe(uint32_t professeur, uint32_t& profil) {
    profil = 0;
    return professeur != 0 && ProfilDuProfesseur(professeur, profil);
}

constexpr int kHorsLigne = 0, kProf = 1, kWeb = 2;

// Common path of the accessors by teacher. No table, no teacher, no profile or a vanished profile
// all end in 0, so an unknown case is a refusal.
int32_t Droit(uint32_t professeur, int bloc, int octet) {
    uint32_t profil;
    if (!TableAutorisationsProf() || !ProfilDe(professeur, profil)) return 0;
    return LireDroit(profil, bloc, octet);
}
int32_t DroitColonne(uint32_t professeur, bool web, int octet) { return Droit(professeur, web ? kWeb : kProf, octet); }
// In transfer mode the offline byte is read whatever the column.
int32_t DroitTransfert(uint32_t professeur, int octetHorsLigne, bool web, int octet) {
    // With (6, web, 41), a transfer reads o6; otherwise t41 or w41 is read according to `web`.
    return ModeTransfert ? Droit(professeur, kHorsLigne, octetHorsLigne) : DroitColonne(professeur, web, octet);
}

// Searches by the Ident field, where LireDroit goes to a record number; the two must not be
// exchanged. The byte is taken from the web block.
int32_t DroitParIdent(uint32_t identProfil, int octet) {
    if (!TableAutorisationsProf()) return 0;
    TPositionSauvee position(TableAutorisationsProf());
    if (!Unite_AutorisationsProf->TrouverParIdent(identProfil)) return 0;
    return AutorisationProfCourante().Web[octet];
}

// Byte 0 of each block opens the whole column. A kind outside 1 to 3 is refused.
int32_t ModeDeSaisie(uint32_t professeur, int genre) {
    if (genre < 1 || genre > 3) return 0;
    return Droit(professeur, genre == 1 ? kHorsLigne : genre == 2 ? kProf : kWeb, 0);
}
// No teacher, or the default one, may use every column.
int32_t ModeDeSaisieSaufDefaut(uint32_t professeur, int genre) {
    // Answered before the kind is looked at, so these two numbers get 1 even for a kind that
    // ModeDeSaisie would refuse.
    if (professeur == 0 || professeur == 1) return 1;
    return ModeDeSaisie(professeur, genre);
}

// The lists name the bytes to set to 1; the rest stay 0. The result of the creation is dropped, so
// a name already present leaves the existing profile as it is.
void CreerDefaut(const char* nom, std::initializer_list<int> o, std::initializer_list<int> t,
                 std::initializer_list<int> w) {
    uint8_t ho[kTailleBlocHorsLigne] = {}, te[kTailleBlocProf] = {}, we[kTailleBlocProf] = {};
    for (int i : o) ho[i] = 1;
    for (int i : t) te[i] = 1;
    for (int i : w) we[i] = 1;
    CreerAutorisationProfesseur(nom, ho, te, we);
}

} // namespace

DescriptionTable DescriptionAutorisationsProf() {
    DescriptionTable d;
    DecrireEnregistrement<AutorisationProfesseur>(d);
    d.Tag = ".AUP";
    d.NumeroTable = 9;
    d.EmplacementCompteur = 7;
    // Same byte as in the CM_ command codes of this table, 0x806A0000 and following.
    d.OctetCommande = 0x6A;
    d.TailleDisque = 160;
    // Each entry gives the first file version of a layout, its record size and its decoder: a 7.x
    // file has 124-byte records. The last size must equal TailleDisque, the one
    // CoderAutorisationsProf writes.
    d.Dispositions = {{{0, 0, 0, 0}, 76, Decoder76},
                      {{6, 0, 0, 0}, 80, Decoder80AutorisationsProf},
                      {{7, 0, 0, 0}, 124, Decoder124},
                      {{8, 0, 0, 0}, 136, Decoder136},
                      {{9, 0, 0, 0}, 160, DecoderAutorisationsProf}};
    d.Coder = CoderAutorisationsProf;
    d.InitialiserChamps = Initialiser_AutorisationsProf;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexAutorisationsProf;
    d.CreerParDefaut = CreerAutorisationsProfParDefaut;
    d.FusionEnTransfert = false;
    return d;
}

TVL_DEFINIR_UNITE(AutorisationProfesseur, AutorisationsProf, AutorisationProfCourante, *Unite_AutorisationsProf)

// No emptiness test: existing defaults are refused by the unique name index.
void CreerAutorisationsProfParDefaut() {
    // These two names are compared again in AutorisationProfEstCreeeParDefaut and must stay
    // identical there. Bytes 20 to 27 must not enter the teacher-mode lists, since they are parts
    // of the week counts, not rights.
    CreerDefaut("Profil 1", {0, 1, 4, 5}, {0, 1, 3, 11, 12, 39}, {0, 3});
    CreerDefaut("Profil 2", {0, 1, 4, 5, 6, 9, 10}, {0, 1, 2, 4, 6, 11, 12, 16, 29, 39, 41, 43, 44, 45, 50}, {0});
}

// The three pointers must give 13, 56 and 56 readable bytes. They replace the blocks whole, so the
// defaults set by the initialisation survive in none of them.
bool CreerAutorisationProfesseur(const std::string& nom, const uint8_t* horsLigne, const uint8_t* modeEnseignant,
                                 const uint8_t* web) {
    AutorisationProfesseur r;
    AutorisationsProfInitialiserEnregistrement(r);
    r.Libelle.Affecter(nom);
    std::memcpy(r.HorsLigne, horsLigne, kTailleBlocHorsLigne);
    std::memcpy(r.ModeEnseignant, modeEnseignant, kTailleBlocProf);
    std::memcpy(r.Web, web, kTailleBlocProf);
    return Unite_AutorisationsProf->Creer(&r, CM_CREER_AUTORISATIONPROFESSEUR);
}

bool ModifierAutorisationProfesseur(const AutorisationProfesseur& r) {
    return Unite_AutorisationsProf->Modifier(&r, CM_MODIFIER_AUTORISATIONPROFESSEUR);
}

// Writes the label's 31 bytes alone, leaving the rights of the record untouched.
bool ModifierLibelleAutorisationProfesseur(const std::string& nom) {
    ShortString<30> valeur;
    valeur.Affecter(nom);
    return Unite_AutorisationsProf->ModifierChamp(CM_MODIFIER_LIBELLE_AUTORISATIONPROFESSEUR, offsetof(AutorisationProfesseur, Libelle),
                                &valeur, sizeof valeur);
}

// The teachers of the deleted profile go to the profile of record number 1; when that is the one
// deleted (or it no longer exists) they are left without a profile rather than on a number the
// store will give to the next profile created.
void SupprimerAutorisationProfesseur() {
    Unite_AutorisationsProf->Supprimer(CM_SUPPRIMER_AUTORISATIONPROFESSEUR, [] {
        // Needs the cursor to be still on the profile being deleted, as its number decides the
        // replacement: deleting 5 gives 1 if record 1 exists, deleting 1 gives 0.
        const uint32_t numero = StockageNumeroRecordCourant(TableAutorisationsProf());
        uint32_t remplacant = 0;
        if (numero != 1) {
            // The inner scope puts the cursor back on the deleted profile before the walk below,
            // which is given no profile number.
            TPositionSauvee position(TableAutorisationsProf());
            if (StockageAllerAuRecord(TableAutorisationsProf(), 1)) remplacant = 1;
        }
        ProfesseursParcourirParAutorisation(
            [](void* r) {
                // The uint32_t argument selects the teachers' function of this name, which sets
                // the profile of the teacher reached, not the one above that edits a profile.
                // Returning false carries the walk on.
                ModifierAutorisationProfesseur(*static_cast<const uint32_t*>(r));
                return false;
            },
            &remplacant);
    });
}

bool AutorisationProfEstCreeeParDefaut() {
    // Judged by name alone: a default profile that has been renamed no longer counts as one.
    const std::string nom = AutorisationProfCourante().Libelle.Texte();
    return nom == "Profil 1" || nom == "Profil 2";
}

// A default profile counts as used even with no teacher on it. Otherwise the callback stops at the
// first teacher found, and that is enough to answer.
bool AutorisationProfEstUtilisee() {
    if (AutorisationProfEstCreeeParDefaut()) return true;
    return ProfesseursParcourirParAutorisation([](void*) { return true; }, nullptr);
}

void LibelleAutorisationProf(std::string& texte) { texte = AutorisationProfCourante().Libelle.Texte(); }

// Adjusts rights whose bytes were decoded but whose meaning needs completing for older files. A
// file before 8.0 is also before 9.0.1 and goes through both steps.
void AutorisationsProfMettreAJourApresChargement() {
    const bool avant8 = EstVersionFichierAnterieure(8, 0, 0, 0);
    const bool avant901 = EstVersionFichierAnterieure(9, 0, 1, 0);
    if (!avant8 && !avant901) return;
    ParcourirNumeros(TableAutorisationsProf(), [&] {
        // Worked on as a copy, and written back only if something changed, so profiles already in
        // order cause no modification.
        AutorisationProfesseur r = AutorisationProfCourante();
        bool change = false;
        // A profile with t2 = 0 and t3 = 0 gets t3 = 1; with t2 = 1, t3 keeps its value.
        if (avant8 && r.ModeEnseignant[2] == 0 && r.ModeEnseignant[3] != 1) {
            r.ModeEnseignant[3] = 1;
            change = true;
        }
        if (avant901 && r.ModeEnseignant[47] != 1) {
            r.ModeEnseignant[47] = 1;
            change = true;
        }
        if (change) ModifierAutorisationProfesseur(r);
        return false;
    });
}

int32_t AutorisationProfEspaceProfParIdent(uint32_t i) { return DroitParIdent(i, 0); }
int32_t AutorisationProfSaisirAppreciationsGeneralesWebParIdent(uint32_t i) { return DroitParIdent(i, 41); }
int32_t AutorisationProfSaisirCahierTexteWebParIdent(uint32_t i) { return DroitParIdent(i, 39); }
int32_t AutorisationProfConsulterNotesWebParIdent(uint32_t i) { return DroitParIdent(i, 8); }
// Takes the profile's record number, unlike the accessors above, which take its Ident, and those
// below, which take a teacher.
int32_t AutorisationProfSaisirAbsencesWeb(uint32_t profil) { return LireDroit(profil, kWeb, 28); }
int32_t AutorisationProfCreerServices(uint32_t p, bool web) { return DroitColonne(p, web, 1); }
int32_t AutorisationProfVoirServicesAutresProfs(uint32_t p, bool web) { return DroitColonne(p, web, 2); }
int32_t AutorisationProfDroitAppreciation(uint32_t p) { return DroitTransfert(p, 7, false, 42); }
int32_t AutorisationProfVoirAppreciationsAutresProfs(uint32_t p, bool web) { return DroitColonne(p, web, 3); }
int32_t AutorisationProfSaisirAppreciationsGenerales(uint32_t p, bool web) { return DroitTransfert(p, 6, web, 41); }
// The head-teacher condition bears on the connected teacher, whatever `p` is; the same holds for
// the next two rights.
int32_t AutorisationProfImprimerBulletins(uint32_t p) { return ProfesseurConnecteEstProfPrincipal ? Droit(p, kProf, 44) : 0; }
int32_t AutorisationProfModifierMaquetteReleve(uint32_t p) {
    return ProfesseurConnecteEstProfPrincipal ? Droit(p, kProf, 46) : 0;
}
int32_t AutorisationProfSaisirB2i(uint32_t p) { return ProfesseurConnecteEstProfPrincipal ? Droit(p, kProf, 47) : 0; }
int32_t AutorisationProfConsulterToutesAbsences(uint32_t p) { return Droit(p, kProf, 16); }
int32_t AutorisationProfAbsencesParSemaine(uint32_t p) { return Droit(p, kProf, 17); }
// The two week counts are 32-bit values at t20 and t24.
int32_t AutorisationProfSemainesAvant(uint32_t p) {
    uint32_t profil;
    return TableAutorisationsProf() && ProfilDe(p, profil) ? LireDroit(profil, kProf, 20, true) : 0;
}
int32_t AutorisationProfSemainesApres(uint32_t p) {
    uint32_t profil;
    return TableAutorisationsProf() && ProfilDe(p, profil) ? LireDroit(profil, kProf, 24, true) : 0;
}
int32_t AutorisationProfSaisirAbsences(uint32_t p) { return Droit(p, kProf, 28); }
int32_t AutorisationProfStatistiquesAbsences(uint32_t p) { return Droit(p, kProf, 29); }
int32_t AutorisationProfSaisirAbsencesCoursSaisis(uint32_t p) { return Droit(p, kProf, 30); }
int32_t AutorisationProfSaisirAbsencesPeriodeOuverte(uint32_t p) { return Droit(p, kProf, 31); }
int32_t AutorisationProfConsulterPunitions(uint32_t p) { return Droit(p, kProf, 32); }
int32_t AutorisationProfSaisirPunitions(uint32_t p) { return Droit(p, kProf, 33); }
int32_t AutorisationProfCreerMotifPunition(uint32_t p) { return Droit(p, kProf, 34); }
int32_t AutorisationProfStatistiquesPunitions(uint32_t p) { return Droit(p, kProf, 35); }
int32_t AutorisationProfConsulterSanctions(uint32_t p) { return Droit(p, kProf, 36); }
int32_t AutorisationProfSaisirSanctions(uint32_t p) { return Droit(p, kProf, 37); }
int32_t AutorisationProfStatistiquesSanctions(uint32_t p) { return Droit(p, kProf, 38); }
int32_t AutorisationProfSaisirCahierTexte(uint32_t p) { return Droit(p, kProf, 39); }
// No teacher means allowed here, where the neighbouring rights answer 0.
int32_t AutorisationProfConsulterCahierTexte(uint32_t p) { return p == 0 ? 1 : Droit(p, kProf, 40); }
int32_t AutorisationProfAccesOrientations(uint32_t p) {
    // Either condition is enough: a connected head teacher has access even when t4 is 0.
    return Droit(p, kProf, 4) != 0 || ProfesseurConnecteEstProfPrincipal ? 1 : 0;
}
int32_t AutorisationProfConsulterOrientations(uint32_t p, bool web) { return DroitColonne(p, web, 4); }
int32_t AutorisationProfModifierAppreciationsAutresProfs(uint32_t p, bool web) { return DroitTransfert(p, 10, web, 45); }
int32_t AutorisationProfModifierAppreciationsAutresProfsDeLEleve(uint32_t p, bool web) {
    if (AutorisationProfModifierAppreciationsAutresProfs(p, web) == 0) return 0;
    // The test takes no pupil and so relies on the current one; the caller must be positioned on
    // the pupil first, as SurEleveParIdent does below.
    return ProfesseurEstProfPrincipalDeLEleve(p) ? 1 : 0;
}
int32_t AutorisationProfModifierAppreciationsEleve(uint32_t p, uint32_t identEleve) {
    // Stays 0 if the pupil is not found, since the callback is then not run.
    int32_t droit = 0;
    SurEleveParIdent(identEleve, [&] { droit = AutorisationProfModifierAppreciationsAutresProfsDeLEleve(p, false); });
    return droit;
}
// A teacher's file brings guidance only from the head teacher of the pupil whose profile opens
// guidance to the offline application; outside a merge the teacher-mode access stands for it.
bool ProfesseurPrincipalAutoriseSurEleve(uint32_t p, uint32_t identEleve) {
    bool autorise = false;
    SurEleveParIdent(identEleve, [&] {
        // Outside a transfer, being the connected head teacher can open the access, but `p` must
        // still be head teacher of this very pupil on the next line.
        const int32_t droit = ModeTransfert ? Droit(p, kHorsLigne, 2) : AutorisationProfAccesOrientations(p);
        autorise = droit != 0 && ProfesseurEstProfPrincipalDeLEleve(p);
    });
    return autorise;
}
int32_t AutorisationProfImporterFichierNotes(uint32_t p) { return Droit(p, kProf, 48); }
int32_t AutorisationProfConsulterSuiviPluriannuel(uint32_t p) { return DroitTransfert(p, 3, false, 7); }
int32_t AutorisationProfConsulterNotesBulletins(uint32_t p, bool web) { return DroitColonne(p, web, 8); }
int32_t AutorisationProfConsulterAgenda(uint32_t p) { return Droit(p, kProf, 9); }
int32_t AutorisationProfConsulterMenus(uint32_t p) { return Droit(p, kProf, 10); }
int32_t AutorisationProfConsulterFichesEleves(uint32_t p, bool web) { return DroitColonne(p, web, 5); }
int32_t AutorisationProfConsulterPhotos(uint32_t p) { return Droit(p, kProf, 6); }
int32_t AutorisationProfModifierPhotos(uint32_t p) { return Droit(p, kProf, 43); }
int32_t AutorisationProfConsulterActualites(uint32_t p) { return Droit(p, kProf, 50); }
int32_t AutorisationProfSaisirActualites(uint32_t p) { return Droit(p, kProf, 51); }

int32_t AutorisationProfModeDeSaisieConnecte(int genre) { return ModeDeSaisieSaufDefaut(ProfesseurConnecte, genre); }
int32_t AutorisationProfModeDeSaisie(int genre) { return ModeDeSaisieSaufDefaut(NumeroProfesseurCourant(), genre); }

int32_t AutorisationProfConnecteHorsLigne() { return AutorisationProfModeDeSaisieConnecte(1); }
int32_t AutorisationProfConnecteModeEnseignant() { return AutorisationProfModeDeSaisieConnecte(2); }
int32_t AutorisationProfCouranteHorsLigne() { return AutorisationProfModeDeSaisie(1); }
int32_t AutorisationProfAssistantSaisie(uint32_t p) { return Droit(p, kProf, 11); }
int32_t AutorisationProfCorrecteurOrthographique(uint32_t p, int genre) {
    // o5 or t12; the web kind has no such right and gives 0. The default teacher gets no exemption
    // here.
    return genre == 1 ? Droit(p, kHorsLigne, 5) : genre == 2 ? Droit(p, kProf, 12) : 0;
}
int32_t AutorisationProfCorrecteurOrthographiqueModeEnseignant(uint32_t p) {
    return AutorisationProfCorrecteurOrthographique(p, 2);
}

bool ProfesseurAUneAutorisation(uint32_t professeur) {
    uint32_t profil;
    if (!TableAutorisationsProf() || !ProfilDe(professeur, profil) || profil == 0) return false;
    TPositionSauvee position(TableAutorisationsProf());
    // A number held by the teacher is not enough: the profile record must still exist.
    return StockageAllerAuRecord(TableAutorisationsProf(), profil);
}

bool ProfesseurAutoriseFichierNotes(uint32_t professeur) {
    // Teacher 0 is accepted like the default one; for the others o0 decides.
    return TableAutorisationsProf() && ModeDeSaisieSaufDefaut(professeur, 1) != 0;
}

void InitialiserAutorisationsProf() {
    ConstruireUnite(Unite_AutorisationsProf, DescriptionAutorisationsProf());
}

void FinaliserAutorisationsProf() {
    Unite_AutorisationsProf.reset();
}

} // namespace tvl
