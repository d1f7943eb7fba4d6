/*
 * Keeps the families' records, each holding two guardians with their addresses, recipient flags,
 * passwords and logins. Older file layouts are first rewritten into the current disk form and then
 * decoded like any other record. Changes are made on an image passed to the unit or directly in
 * the table's shared current record; direct writes announce themselves to a cache of logins, which
 * otherwise rereads the table. Selections name a guardian by one number made of record and rank,
 * and batch changes split them by rank. Pupils point to a family by record number, so deletion and
 * merging also change the pupils table.
 */
#include "tables/personnes/TvlResponsable.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "foundation/ChaineUnicode.h"
#include "foundation/Codage.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "recordstore/ChangementsStockage.h"
#include "recordstore/Commandes.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/ConversionsStockage.h"
#include "recordstore/NetQa.h"
#include "tables/EcritureFusionnee.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/CatalogueTables.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlSituation.h"

namespace tvl {

// True after everything or nothing was marked for extraction, false after a selection was added or
// removed, and false again when the unit is initialised.
bool ModeExtractionResponsables = false;

namespace {

constexpr int kNumeroTableResponsable = 31;
// Indexes that exist for both guardians come in pairs, the second guardian's being one higher: 4
// and 5 for names, 6 and 7 for passwords, 8 and 9 for logins, 10 and 11 for ENT logins. The first
// guardian's numbers are used with `+ g`.
constexpr uint32_t kIndexGEP = 3, kIndexNoms1 = 4, kIndexNoms2 = 5, kIndexMotDePasse1 = 6, kIndexLogin1 = 8,
                   kIndexLogin2 = 9, kIndexLoginENT1 = 10;
// The last field of a block ends at byte 466, so two bytes remain that neither LireBloc nor
// EcrireBloc touches. With the 20-byte header, two blocks reach byte 956.
constexpr uint32_t kTailleBloc = 468;

std::unique_ptr<TUniteTable> UniteResponsable;
TableVoisine Pays_, Situations_, Categories_, Civilites_;
constexpr const char* kAbonneReferencesResponsables = "ResponsablesReferences";

TTableStockage* T_Responsable() { return UniteResponsable ? UniteResponsable->Table() : nullptr; }
Responsables& C_Responsable() { return ResponsablesCourant(); }
// Rank 2 gives the second block and any other value the first, so a rank is not validated here.
BlocResponsable& B_Responsable(Responsables& r, uint32_t rang) { return r.R[rang == 2 ? 1 : 0]; }

std::string CodeMotDePasse(const std::string& clair) { return TMotDePasse::Coder(clair, "").substr(0, 16); }
// The code is cut to the 36 bytes of the field, so a long login can decode to less than the text
// given. That is why searches compare the decoded code and not the text they started from.
std::string CodeLogin(const std::string& clair) { return TLogin::Coder(clair, "").substr(0, 36); }
std::string Clair(const std::string& code) { return TCustomCodage::Decoder(code); }
std::string CodeDepuis(const uint8_t* d, int taille) { return TCustomCodage::CodeDepuisTampon(d, taille - 1); }
// A code that stands for no value: absent, made of zero bytes only (a field never written), or
// decoding to the empty text.
bool SansValeur(const std::string& code) {
    // An empty string and a run of zero bytes both satisfy the first test, so neither of them
    // reaches the decoder.
    return code.find_first_not_of('\0') == std::string::npos || Clair(code).empty();
}

// The web logins the guardians hold, kept for the search of a free one: for each login its holders
// (one per block), and for each base the numbers given after it with their holders. Made at the
// first search; the table's count of changes tells whether every change since was one announced
// here, each by the writes of its one record it counted; any other change drops it all (another
// station's, a load, the unit's own rewrites), and the next search reads the table again.
struct LoginsTenus {
    bool Fait = false;
    // Naissance tells which table the cache was made from, Changements is the table's count when
    // the cache was last checked, and Annonces adds up the writes announced since then.
    uint64_t Naissance = 0, Changements = 0, Annonces = 0;
    // The two clear logins as they were counted. Retirer needs them because the stored record has
    // already changed by the time its old logins must be taken out.
    std::unordered_map<uint32_t, std::array<std::string, 2>> ParRecord;
    std::unordered_map<std::string, uint32_t> Detenteurs;
    std::unordered_map<std::string, std::vector<std::pair<uint32_t, uint32_t>>> Numeros;  // sorted by number

    void Compter(const std::string& clair, int sens) {
        if (clair.empty()) return;
        uint32_t& n = Detenteurs[clair];
        // Adding -1 to the unsigned count works by wraparound, 1 becoming 0. An entry that reaches
        // 0 is erased, since the search for a free login tests mere presence.
        n += sens;
        if (n == 0) Detenteurs.erase(clair);
        // Each way the text ends in a number as std::to_string writes it.
        for (size_t i = clair.size(); i > 0 && std::isdigit(static_cast<unsigned char>(clair[i - 1])); --i) {
            // Skips numbers with a leading zero, which std::to_string never writes, numbers of
            // more than 9 digits, and texts with nothing before the number. "ABCDE12" is entered
            // as 2 after "ABCDE1" and as 12 after "ABCDE", because either base could have produced
            // it.
            if (clair[i - 1] == '0' || clair.size() - (i - 1) > 9 || i == 1) continue;
            const uint32_t numero = static_cast<uint32_t>(std::stoul(clair.substr(i - 1)));
            auto& liste = Numeros[clair.substr(0, i - 1)];
            // The pair (number, 0) sorts before any entry with that number and a positive count,
            // so the search lands on the entry if there is one and otherwise on the place to
            // insert it.
            auto it = std::lower_bound(liste.begin(), liste.end(), std::make_pair(numero, uint32_t(0)));
            if (it == liste.end() || it->first != numero) it = liste.insert(it, {numero, 0});
            it->second += sens;
            // PremierLibre takes each entry as a held number, so an entry without holders must
            // leave the list.
            if (it->second == 0) liste.erase(it);
        }
    }
    void Retirer(uint32_t numero) {
        const auto it = ParRecord.find(numero);
        if (it == ParRecord.end()) return;
        for (const std::string& clair : it->second) Compter(clair, -1);
        ParRecord.erase(it);
    }
    void Lire(uint32_t numero, const Responsables& r) {
        // Taking the record out first makes a repeated reading harmless: its logins are never
        // counted twice, and the emplace below finds the key free.
        Retirer(numero);
        std::array<std::string, 2> clairs{Clair(r.R[0].LoginCrypte.Texte()), Clair(r.R[1].LoginCrypte.Texte())};
        for (const std::string& clair : clairs) Compter(clair, +1);
        ParRecord.emplace(numero, std::move(clairs));
    }
    // The first number from 1 that nobody holds after the base: the given numbers start 1, 2, 3…
    // up to the first gap.
    uint32_t PremierLibre(const std::string& base) const {
        const auto it = Numeros.find(base);
        if (it == Numeros.end()) return 1;
        const auto& liste = it->second;
        // The numbers are distinct, sorted and at least 1, so entry i equals i + 1 up to the first
        // gap and never after it, which allows a binary search. For 1, 2, 4 the third entry fails
        // the test and the result is 3; an empty list gives 1.
        const auto trou = std::partition_point(liste.begin(), liste.end(), [&](const auto& p) {
            return p.first == static_cast<uint32_t>(&p - liste.data()) + 1;
        });
        return static_cast<uint32_t>(trou - liste.begin()) + 1;
    }
};
LoginsTenus LoginsResponsables;

void OublierLoginsResponsables() {
    LoginsResponsables = LoginsTenus{};
}

// The record written since the table's count of changes was `avant`, by nothing else than its own
// writing (and the stamp the network rewrites into it): its logins read again.
void AnnoncerLoginsResponsable(uint32_t numero, uint64_t avant) {
    LoginsTenus& l = LoginsResponsables;
    // A cache not yet built has nothing to correct; its first use reads the table anyway.
    if (!l.Fait) return;
    // `avant` must be read immediately before the write. Any other change made in between would be
    // counted as announced, and the cache would then stay in use although it is out of date.
    l.Annonces += StockageChangementsTable(T_Responsable()) - avant;
    Responsables r{};
    // The logins are taken from the stored record and not from the current buffer. If the record
    // cannot be read, the whole cache is dropped and rebuilt at the next search.
    if (StockageLireRecord(T_Responsable(), numero, &r, sizeof r)) l.Lire(numero, r);
    else OublierLoginsResponsables();
}

LoginsTenus& LoginsResponsablesAJour() {
    LoginsTenus& l = LoginsResponsables;
    TTableStockage* t = T_Responsable();
    const uint64_t naissance = StockageNaissanceTable(t), changements = StockageChangementsTable(t);
    // Example: the count was 100 at the last check and two writes of one change each were
    // announced. A count of 102 keeps the cache, while 103 reveals a change nobody announced and
    // drops it. A different birth value means another table.
    if (l.Fait && (l.Naissance != naissance || changements - l.Changements != l.Annonces)) OublierLoginsResponsables();
    if (!l.Fait) {
        // This walk moves the current record; LoginLibre, which leads here, puts it back
        // afterwards.
        ParcourirNumeros(t, [&] {
            l.Lire(StockageNumeroRecordCourant(t), C_Responsable());
            return false;
        });
        l.Fait = true;
    }
    // Whether kept or rebuilt, the cache now matches this count, so the announcements start again
    // from zero.
    l.Naissance = naissance;
    l.Changements = changements;
    l.Annonces = 0;
    return l;
}

bool AllerAResponsable(uint32_t numero) { return numero != 0 && T_Responsable() && StockageAllerAuRecord(T_Responsable(), numero); }
uint32_t NumeroCourantResponsable() { return T_Responsable() ? StockageNumeroRecordCourant(T_Responsable()) : 0; }

// --- the current file layout

void LireBloc(const uint8_t* d, BlocResponsable& b) {
    // The offsets must agree with EcrireBloc field by field. A short text takes one length byte
    // plus its capacity, for instance 26 bytes for a name of 25 characters.
    b.Nom.Lire(d);
    b.Prenoms.Lire(d + 26);
    b.Adresse1.Lire(d + 52);
    b.Adresse2.Lire(d + 85);
    b.Adresse3.Lire(d + 118);
    b.Adresse4.Lire(d + 151);
    b.CodePostal.Lire(d + 184);
    b.Ville.Lire(d + 195);
    b.Email.Lire(d + 232);
    // References are stored as identifiers and become record numbers here, so the neighbour tables
    // must be set before a record is decoded.
    b.Situation = NumeroDepuisIdentLu(Situations_, LireU32(d + 296));
    b.CategorieSociale = NumeroDepuisIdentLu(Categories_, LireU32(d + 300));
    b.Civilite = NumeroDepuisIdentLu(Civilites_, LireU32(d + 304));
    b.Pays = NumeroDepuisIdentLu(Pays_, LireU32(d + 228));
    b.ResponsableUnique = d[308];
    b.DestinataireBulletin = d[309];
    b.DestinataireCourrier = d[310];
    // The password and the two logins lie on disk as bare bytes without a length byte; CodeDepuis
    // rebuilds the string from the 16 or 36 bytes.
    b.MotDePasse.Affecter(CodeDepuis(d + 311, 16));
    b.TelFixe.Lire(d + 327);
    b.TelPortable.Lire(d + 348);
    b.TelBureau.Lire(d + 369);
    b.AutorisationSMS = d[390];
    b.AutorisationEmail = d[391];
    b.AutEmailProf = d[392];
    b.MotDePasseMasque = d[393];
    b.LoginCrypte.Affecter(CodeDepuis(d + 394, 36));
    b.LoginENTCrypte.Affecter(CodeDepuis(d + 430, 36));
}

void EcrireBloc(const BlocResponsable& b, uint8_t* d) {
    b.Nom.Ecrire(d);
    b.Prenoms.Ecrire(d + 26);
    b.Adresse1.Ecrire(d + 52);
    b.Adresse2.Ecrire(d + 85);
    b.Adresse3.Ecrire(d + 118);
    b.Adresse4.Ecrire(d + 151);
    b.CodePostal.Ecrire(d + 184);
    b.Ville.Ecrire(d + 195);
    EcrireU32(IdentPourDisque(Pays_, b.Pays), d + 228);
    b.Email.Ecrire(d + 232);
    EcrireU32(IdentPourDisque(Situations_, b.Situation), d + 296);
    EcrireU32(IdentPourDisque(Categories_, b.CategorieSociale), d + 300);
    EcrireU32(IdentPourDisque(Civilites_, b.Civilite), d + 304);
    d[308] = b.ResponsableUnique;
    d[309] = b.DestinataireBulletin;
    d[310] = b.DestinataireCourrier;
    // The full field is copied without its length, which the reader recovers from the bytes
    // themselves.
    std::memcpy(d + 311, b.MotDePasse.Caracteres, 16);
    b.TelFixe.Ecrire(d + 327);
    b.TelPortable.Ecrire(d + 348);
    b.TelBureau.Ecrire(d + 369);
    d[390] = b.AutorisationSMS;
    d[391] = b.AutorisationEmail;
    d[392] = b.AutEmailProf;
    d[393] = b.MotDePasseMasque;
    std::memcpy(d + 394, b.LoginCrypte.Caracteres, 36);
    std::memcpy(d + 430, b.LoginENTCrypte.Caracteres, 36);
}

bool DecoderResponsable(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Responsables*>(m);
    r.Ident = LireU32(d);
    r.NumeroGEP = LireU32(d + 4);
    r.NbEnfantsACharge = static_cast<int32_t>(LireU32(d + 8));
    r.NbEnfantsSecondDegre = static_cast<int32_t>(LireU32(d + 12));
    r.NbEnfantsDansEts = static_cast<int32_t>(LireU32(d + 16));
    // The second block has the same layout, kTailleBloc further on. The five words before the
    // blocks are the identifier, the administrative number and three counts of children.
    LireBloc(d + 20, r.R[0]);
    LireBloc(d + 20 + kTailleBloc, r.R[1]);
    // The extraction mark has no place on disk. A record created from a per-table file starts
    // marked for both guardians; in other cases the decoder leaves the mark alone.
    if (DecodageDepuisFichierTable && OperationDecodee == kOperationCreation) r.R[0].Extrait = r.R[1].Extrait = 1;
    return true;
}

void CoderResponsable(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Responsables*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(r.NumeroGEP, d + 4);
    EcrireU32(static_cast<uint32_t>(r.NbEnfantsACharge), d + 8);
    EcrireU32(static_cast<uint32_t>(r.NbEnfantsSecondDegre), d + 12);
    EcrireU32(static_cast<uint32_t>(r.NbEnfantsDansEts), d + 16);
    EcrireBloc(r.R[0], d + 20);
    EcrireBloc(r.R[1], d + 20 + kTailleBloc);
}

// --- the earlier layouts, turned into the current file record, then decoded as it is

// Offsets of a guardian block's fields in an earlier layout (-1: absent) and the bytes of each text.
struct Ancienne {
    // Taille is always Entete plus twice Bloc, for example 20 + 2 * 240 = 500, and field offsets
    // count from the start of a guardian's block.
    uint32_t Taille, Entete, Bloc;
    // The names beginning with T are the bytes a text takes in the old layout, its length byte
    // included.
    int Nom, TNom, Prenoms, Adresse1, TAdresse, Adresse2, CodePostal, TCodePostal, Ville, TVille, Email, TEmail;
    int Situation, Categorie, Civilite, Unique, DestinataireUnique, Bulletin, Courrier, MotDePasse, TelUnique, TelFixe,
        TelPortable, SMS, AutEmail, Masque, Login, LoginENT;
};
constexpr Ancienne kAnciennes[] = {
    {360, 16, 172, 0, 26, 26, 52, 33, 85, 118, 6, 124, 33, -1, 0, 160, 164, -1, 168, 169, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {368, 16, 176, 0, 26, 26, 52, 33, 85, 118, 6, 124, 33, -1, 0, 160, 164, 168, 172, 173, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {500, 20, 240, 0, 21, 21, 47, 26, 73, 99, 6, 105, 31, 136, 52, 188, 192, 196, 200, 201, -1, -1, 202, 218, -1, -1, -1, -1, -1, -1, -1},
    {508, 20, 244, 0, 21, 21, 47, 26, 73, 99, 6, 105, 31, 136, 52, 188, 192, 196, 200, 201, -1, -1, 202, 218, -1, -1, -1, -1, -1, -1, -1},
    {516, 20, 248, 0, 21, 21, 47, 26, 73, 99, 11, 110, 31, 141, 51, 192, 196, 200, 204, 205, -1, -1, 207, 223, -1, -1, 244, 245, -1, -1, -1},
    {588, 20, 284, 0, 21, 21, 47, 26, 73, 99, 11, 110, 31, 141, 51, 192, 196, 200, 204, 205, -1, -1, 207, 223, -1, -1, 244, 245, 246, 247, -1},
    {628, 20, 304, 0, 21, 21, 47, 26, 73, 99, 11, 110, 31, 141, 51, 192, 196, 200, 204, -1, 205, 206, 207, -1, 223, 244, 265, 266, 267, 268, -1},
    {700, 20, 340, 0, 21, 21, 47, 26, 73, 99, 11, 110, 31, 141, 51, 192, 196, 200, 204, -1, 205, 206, 207, -1, 223, 244, 265, 266, 267, 268, 304},
};

// A text of an earlier field of `taille` bytes into a current field of `capacite` characters: a
// length byte past the earlier field reads no further than it.
void CopierTexte(const uint8_t* source, int taille, uint8_t* cible, size_t capacite) {
    // One byte of the old field is its length, hence `taille - 1`. A length byte of 255 in a
    // 21-byte field bound for 25 characters copies min(255, 20, 25) = 20.
    const size_t n = std::min({size_t(source[0]), size_t(taille - 1), capacite});
    cible[0] = static_cast<uint8_t>(n);
    std::memcpy(cible + 1, source + 1, n);
}

std::string CodeLoginMotDePasseParDefaut() { return CodeLogin(MotDePasseParDefaut()); }

void EcrireCodeResponsable(uint8_t* d, const std::string& code, size_t n) {
    // Clearing first means that a code shorter than the field is followed by zeros and not by
    // earlier content.
    std::memset(d, 0, n);
    std::memcpy(d, code.data(), std::min(n, code.size()));
}

// The earlier record `a` into the current file record `c` (zero-filled); the per-table reader and
// the base loader differ as the comments say.
void VersCourant(const Ancienne& l, const uint8_t* a, uint8_t* c, bool fichierTable) {
    std::string ent[2];
    // Layouts of 500 to 628 bytes have no ENT login. The per-table reader generates a pair for all
    // of them, the base loader for the 628-byte layout alone; the others receive the code of an
    // empty text.
    const bool entGeneres = l.Taille >= 500 && l.Taille <= 628 && (fichierTable || l.Taille == 628);
    if (entGeneres) GenererPaireLoginsENT(ent[0], ent[1]);
    const std::string codeVide = CodeLogin("");
    EcrireU32(LireU32(a), c);
    // A 20-byte header has one more word after the identifier than a 16-byte one, so the three
    // counts start at byte 8 instead of byte 4.
    const int decale = l.Entete == 20 ? 4 : 0;
    // The second header word is the administrative number for the per-table reader only.
    EcrireU32(fichierTable && l.Entete == 20 ? LireU32(a + 4) : 0, c + 4);
    for (int k = 0; k < 3; ++k) EcrireU32(LireU32(a + 4 + decale + 4 * k), c + 8 + 4 * k);
    for (int g = 0; g < 2; ++g) {
        const uint8_t* s = a + l.Entete + g * l.Bloc;
        uint8_t* d = c + 20 + g * kTailleBloc;
        CopierTexte(s + l.Nom, l.TNom, d, 25);
        CopierTexte(s + l.Prenoms, 26, d + 26, 25);
        CopierTexte(s + l.Adresse1, l.TAdresse, d + 52, 32);
        CopierTexte(s + l.Adresse2, l.TAdresse, d + 85, 32);
        CopierTexte(s + l.CodePostal, l.TCodePostal, d + 184, 10);
        CopierTexte(s + l.Ville, l.TVille, d + 195, 32);
        if (l.Email >= 0) CopierTexte(s + l.Email, l.TEmail, d + 232, 60);
        // The references are copied as they stand because they are still identifiers;
        // DecoderResponsable turns them into record numbers afterwards. Converting them here as
        // well would do it twice.
        std::memcpy(d + 296, s + l.Situation, 4);
        std::memcpy(d + 300, s + l.Categorie, 4);
        if (l.Civilite >= 0) std::memcpy(d + 304, s + l.Civilite, 4);
        d[308] = s[l.Unique];
        if (l.DestinataireUnique >= 0) {
            // Layouts up to 588 bytes have one recipient flag, which feeds both the report cards
            // and the letters; later ones keep two.
            d[309] = d[310] = s[l.DestinataireUnique];
        } else {
            d[309] = s[l.Bulletin];
            d[310] = s[l.Courrier];
        }
        // An absent password stays zero: the load gives it a random one.
        if (l.MotDePasse >= 0) std::memcpy(d + 311, s + l.MotDePasse, 16);
        // The single telephone number of older layouts goes to the mobile field at 348, and the
        // landline field then stays empty.
        if (l.TelUnique >= 0) CopierTexte(s + l.TelUnique, 21, d + 348, 20);
        if (l.TelFixe >= 0) CopierTexte(s + l.TelFixe, 21, d + 327, 20);
        if (l.TelPortable >= 0) CopierTexte(s + l.TelPortable, 21, d + 348, 20);
        if (fichierTable) {
            d[390] = l.SMS >= 0 ? s[l.SMS] : 0;
            // Without a stored permission, e-mail is allowed if there is an address. This reads
            // the length byte at 232, so the address must have been copied before.
            d[391] = l.AutEmail >= 0 ? s[l.AutEmail] : (d[232] != 0 ? 1 : 0);
            d[393] = l.Taille == 700 ? s[l.Masque] : 0;
        } else {
            // The base loader carries over nothing but the mask: the SMS and e-mail permissions
            // keep the zero of the cleared record.
            d[393] = l.Masque >= 0 ? s[l.Masque] : 0;
        }
        std::string login;
        if (l.Login >= 0) login = CodeDepuis(s + l.Login, 36);
        else if (l.Taille == 516 || (fichierTable && l.Taille >= 500)) login = CodeLoginMotDePasseParDefaut();
        else login = codeVide;
        EcrireCodeResponsable(d + 394, login, 36);
        // Both guardians share the pair generated above, one login each, so the two differ enough
        // from one another.
        const std::string loginENT = l.LoginENT >= 0 ? CodeDepuis(s + l.LoginENT, 36) : entGeneres ? ent[g] : codeVide;
        EcrireCodeResponsable(d + 430, loginENT, 36);
    }
}

template <int I>
bool DecoderAncienResponsable(const uint8_t* d, void* m, const DescriptionTable& desc) {
    // The buffer starts at zero because VersCourant does not write the fields an old layout lacks.
    // Going through the current disk form keeps identifier conversion in a single decoder.
    uint8_t courant[kTailleResponsablesDisque] = {};
    VersCourant(kAnciennes[I], d, courant, DecodageDepuisFichierTable);
    return DecoderResponsable(courant, m, desc);
}

void InitialiserChampsResponsable(void* m) {
    auto& r = *static_cast<Responsables*>(m);
    for (BlocResponsable& b : r.R) ResponsablesInitialiserBloc(b);
}

void DefinirIndexResponsable(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Responsables>(t);
    StockageDefinirIndex(t, kIndexGEP, 1, false);
    StockageDefinirPartieCle(t, kIndexGEP, 1, &b.NumeroGEP, 4, ComparerCardinal);
    // Each guardian has indexes of its own, so looking for a person in either place takes two
    // searches, as LoginResponsableExiste does.
    for (uint32_t g = 0; g < 2; ++g) {
        const BlocResponsable& r = b.R[g];
        StockageDefinirIndex(t, kIndexNoms1 + g, 2, false);
        StockageDefinirPartieCle(t, kIndexNoms1 + g, 1, &r.Nom, sizeof r.Nom, ComparerChaineCourte);
        StockageDefinirPartieCle(t, kIndexNoms1 + g, 2, &r.Prenoms, sizeof r.Prenoms, ComparerChaineCourte);
        StockageDefinirIndex(t, kIndexMotDePasse1 + g, 1, false);
        StockageDefinirPartieCle(t, kIndexMotDePasse1 + g, 1, &r.MotDePasse, sizeof r.MotDePasse, ComparerCodesCourts);
        StockageDefinirIndex(t, kIndexLogin1 + g, 1, false);
        StockageDefinirPartieCle(t, kIndexLogin1 + g, 1, &r.LoginCrypte, sizeof r.LoginCrypte, ComparerCodesLongs);
        StockageDefinirIndex(t, kIndexLoginENT1 + g, 1, false);
        StockageDefinirPartieCle(t, kIndexLoginENT1 + g, 1, &r.LoginENTCrypte, sizeof r.LoginENTCrypte, ComparerCodesLongs);
        // Ordered at their first search, not at the load: each key decodes its code to compare.
        for (uint32_t index : {kIndexMotDePasse1 + g, kIndexLogin1 + g, kIndexLoginENT1 + g}) StockageDiffererIndex(t, index);
    }
}

// A record of the base file: every guardian extracted, and a password wherever there is none.
void InsererLuResponsable(void* memoire, uint32_t) {
    auto& r = *static_cast<Responsables*>(memoire);
    // Missing passwords are filled in the memory image before it is copied to the current record,
    // so the record is stored complete in one write.
    ResponsablesAssurerMotsDePasse(r);
    r.R[0].Extrait = r.R[1].Extrait = 1;
    std::memcpy(&C_Responsable(), &r, sizeof r);
    // This write is not announced to the login cache. The cache notices the moved count at its
    // next use and reads the table again.
    StockageAjouterRecord(T_Responsable());
    VerifierChargementBase(".REP");
}

// --- pupils

// The pupils (record numbers) of a guardians record; nullopt when the pupils table is not there.
bool ElevesDeResponsable(uint32_t numero, std::vector<uint32_t>& eleves) {
    TTableStockage* t = UniteEleves().Table();
    // False means that the pupils cannot be read, which is not the same as an empty list:
    // ResponsablesEstUtilise treats the first as "used". The numbers are appended, and former
    // pupils are included.
    if (!t) return false;
    ParcourirNumeros(t, [&] {
        if (EleveCourant().Responsables == numero) eleves.push_back(StockageNumeroRecordCourant(t));
        return false;
    });
    return true;
}

void ChangerResponsablesEleve(uint32_t eleve, uint32_t responsables, bool effacerLibelles) {
    TTableStockage* t = UniteEleves().Table();
    TPositionSauvee position(t);
    if (!StockageAllerAuRecord(t, eleve)) return;
    Eleve image = EleveCourant();
    image.Responsables = responsables;
    // The two labels are cleared together with a link that disappears; a merge that moves the
    // pupil to an identical family keeps them.
    if (effacerLibelles) image.Libelles[0] = image.Libelles[1] = 0;
    UniteEleves().Modifier(&image, CM_MODIFIER_ELEVE);
}

// --- lists of guardian references

void Separer(const LongSet& references, LongSet& premiers, LongSet& seconds) {
    // These sets are numbered from 1 to Nombre, so a loop from 0 would miss the last element.
    for (uint32_t i = 1; i <= references.Nombre; ++i) {
        uint32_t rang = 0;
        const uint32_t numero = DecoderReferenceResponsable(references[i], rang);
        LongSetAjouter(numero, rang == 1 ? premiers : seconds);
    }
}

// What a guardian's change asks of the two-pass scheme.
enum class Suite { Laisser, Stocker, Rendre };

// The two-pass scheme: each guardian's change on a copy of its record, stored when `changer` says
// so; `references` receives back the references of the guardians changed (or given back).
void TraiterReferences(LongSet& references, uint32_t commande,
                       const std::function<Suite(Responsables& image, uint32_t rang)>& changer) {
    // The incoming set is emptied once its content has been split by rank, then refilled with what
    // was treated. Without the guardians table it therefore comes back empty.
    LongSet parRang[2] = {};
    Separer(references, parRang[0], parRang[1]);
    LongSetVider(references);
    for (uint32_t rang = 1; rang <= 2; ++rang) {
        LongSet& ensemble = parRang[rang - 1];
        if (ensemble.Nombre == 0 || !T_Responsable()) continue;
        TCommandeEnCours cmd(commande);
        TPositionSauvee position(T_Responsable());
        TCrochetTable crochet;
        TraiterEnsemble(ensemble, [&](uint32_t numero) {
            if (!AllerAResponsable(numero)) return false;
            // The image is copied afresh in each pass. When both guardians of a family are
            // selected, the second pass starts from the record as the first pass left it.
            Responsables image = C_Responsable();
            const Suite suite = changer(image, rang);
            // Suite::Rendre gives the guardian back without storing the image. The login changes
            // need this: they write the record themselves, and storing the older image would bring
            // the previous login back.
            if (suite == Suite::Stocker) ModifierResponsables(image);
            return suite != Suite::Laisser;
        });
        // `ensemble` holds bare record numbers, so the rank of the current pass is coded back into
        // each reference.
        for (uint32_t i = 1; i <= ensemble.Nombre; ++i) LongSetAjouter(CoderReferenceResponsable(ensemble[i], rang), references);
    }
    for (LongSet& e : parRang) LongSetLiberer(e);
}

// The report cards (or letters) must reach somebody: clearing one guardian's flag gives it to the
// other guardian when there is one, else keeps it.
void ChangerDestinataire(Responsables& image, uint32_t rang, bool valeur, uint8_t BlocResponsable::*drapeau) {
    B_Responsable(image, rang).*drapeau = valeur ? 1 : 0;
    if (valeur) return;
    BlocResponsable& autre = B_Responsable(image, rang == 1 ? 2 : 1);
    // The other guardian counts as present if a name is entered; an address or a number alone is
    // not enough.
    if (autre.Nom.Longueur != 0) autre.*drapeau = 1;
    else B_Responsable(image, rang).*drapeau = 1;
}

std::string MajusculesResponsable(const std::string& s) { return win::UpperCase1252(s); }
// Changes the letters a to z alone. Accented letters keep their bytes, so two texts that differ in
// the case of an accented letter stay different here, unlike with MajusculesResponsable.
std::string MajusculesAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    return s;
}
// Removes apostrophes, commas, hyphens and underscores. Spaces stay, so a name in several words
// keeps them in its login base.
std::string Ote(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '\'' || c == ',' || c == '-' || c == '_'; }), s.end());
    return s;
}
// A text made of spaces alone is caught first, since it has no first character to cut from.
std::string RognerResponsable(const std::string& s) {
    const size_t debut = s.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

// A digit 0 to 8 from the system's cryptographic source.
char ChiffreAleatoireResponsable() {
    std::random_device source;
    std::uniform_int_distribution<int> tirage(0, 8);
    return char('0' + tirage(source));
}

bool RecordIdentique(const Responsables& a, const Responsables& b) {
    for (int g = 0; g < 2; ++g) {
        const BlocResponsable &x = a.R[g], &y = b.R[g];
        for (auto champ : {&BlocResponsable::Nom, &BlocResponsable::Prenoms})
            if (MajusculesAscii((x.*champ).Texte()) != MajusculesAscii((y.*champ).Texte())) return false;
        for (auto champ : {&BlocResponsable::Adresse1, &BlocResponsable::Adresse2, &BlocResponsable::Ville})
            if (MajusculesAscii((x.*champ).Texte()) != MajusculesAscii((y.*champ).Texte())) return false;
        if (MajusculesAscii(x.CodePostal.Texte()) != MajusculesAscii(y.CodePostal.Texte())) return false;
    }
    return true;
}

bool EgauxOctets(const std::string& a, const std::string& b) { return a == b; }

} // namespace

// ---------------------------------------------------------------- the table

DescriptionTable DescriptionResponsables() {
    DescriptionTable d;
    DecrireEnregistrement<Responsables>(d);
    {
        using B_Responsable = BlocResponsable;
        const std::vector<ChampEnregistrement> bloc = ChampsDe<B_Responsable>(
            &B_Responsable::Nom, &B_Responsable::Prenoms, &B_Responsable::Adresse1, &B_Responsable::Adresse2, &B_Responsable::Adresse3, &B_Responsable::Adresse4, &B_Responsable::CodePostal, &B_Responsable::Ville, &B_Responsable::Pays,
            &B_Responsable::Email, &B_Responsable::Situation, &B_Responsable::CategorieSociale, &B_Responsable::Civilite, &B_Responsable::ResponsableUnique, &B_Responsable::DestinataireBulletin,
            &B_Responsable::DestinataireCourrier, &B_Responsable::MotDePasse, &B_Responsable::TelFixe, &B_Responsable::TelPortable, &B_Responsable::TelBureau, &B_Responsable::AutorisationSMS,
            &B_Responsable::AutorisationEmail, &B_Responsable::AutEmailProf, &B_Responsable::MotDePasseMasque, &B_Responsable::Extrait, &B_Responsable::LoginCrypte, &B_Responsable::LoginENTCrypte);
        std::vector<ChampEnregistrement> champs = ChampsDe<Responsables>(&Responsables::NumeroGEP, &Responsables::NbEnfantsACharge,
                                          &Responsables::NbEnfantsSecondDegre, &Responsables::NbEnfantsDansEts);
        // The block's fields are described once and shifted to where each guardian lies in the
        // record, so a field added to the block list covers both.
        for (uint32_t rang = 0; rang < 2; ++rang) {
            const auto decales = DecalerChamps(bloc, uint32_t(offsetof(Responsables, R) + rang * sizeof(BlocResponsable)));
            champs.insert(champs.end(), decales.begin(), decales.end());
        }
        DeclarerChampsTable(".REP", std::move(champs));
        DeclarerDesignationTable(".REP", [](const void* m) {
            return Designation("TvlDesignationResponsables", static_cast<const Responsables*>(m)->R[0].Nom.Texte());
        });
    }
    d.Tag = ".REP";
    d.NumeroTable = kNumeroTableResponsable;
    d.EmplacementCompteur = 29;
    d.OctetCommande = 0x26;
    d.TailleDisque = kTailleResponsablesDisque;
    // The 360 and 368 layouts are never found in a per-table file.
    d.Dispositions = {{{0, 0, 0, 0}, 360, DecoderAncienResponsable<0>, false},  {{1, 0, 4, 0}, 368, DecoderAncienResponsable<1>, false},
                      {{5, 0, 0, 0}, 500, DecoderAncienResponsable<2>},         {{5, 0, 3, 0}, 508, DecoderAncienResponsable<3>},
                      {{6, 0, 0, 0}, 516, DecoderAncienResponsable<4>},         {{7, 0, 0, 0}, 588, DecoderAncienResponsable<5>},
                      {{7, 0, 1, 0}, 628, DecoderAncienResponsable<6>},         {{8, 0, 0, 0}, 700, DecoderAncienResponsable<7>},
                      {{9, 0, 0, 0}, kTailleResponsablesDisque, DecoderResponsable}};
    d.Coder = CoderResponsable;
    d.InitialiserChamps = InitialiserChampsResponsable;
    // Every block's codes are read from the image (zeros included): the decoder sets them all.
    d.DefautsAuDecodage = true;
    // Equal to the highest number in use, the second guardian's ENT login at 10 + 1.
    d.NombreIndex = 11;
    d.DefinirIndex = DefinirIndexResponsable;
    d.IndexCleFichier = 2;
    // Guardians are never taken from a merged base file.
    d.FusionEnTransfert = false;
    d.InsererLu = InsererLuResponsable;
    return d;
}

TVL_DEFINIR_UNITE(Responsables, Responsables, ResponsablesCourant, *UniteResponsable)

void ResponsablesInitialiserBloc(BlocResponsable& b) {
    std::memset(&b, 0, sizeof b);
    b.MotDePasse.Affecter(CodeMotDePasse(""));
    b.LoginCrypte.Affecter(CodeLogin(""));
    b.LoginENTCrypte.Affecter(CodeLogin(""));
}

uint32_t ResponsablesTailleDisque(uint32_t nombre) { return nombre * kTailleResponsablesDisque; }
bool ResponsablesTrouverParCle(uint32_t cle) { return UniteResponsable->TrouverParCleFichier(cle); }

bool ResponsablesTrouverParNumeroGEP(uint32_t numero) {
    // Zero means that no administrative number is known, as for the records VersCourant fills for
    // the base loader, so it is never searched.
    if (numero == 0 || !T_Responsable()) return false;
    C_Responsable().NumeroGEP = numero;
    return UniteResponsable->Chercher(kIndexGEP);
}

bool ResponsablesDisqueVersMemoire(const uint8_t* disque, Responsables& r, uint32_t cle, uint8_t operation) {
    return UniteResponsable->ConvertirDepuisDisque(disque, &r, cle, operation);
}
void ResponsablesMemoireVersDisque(const Responsables& r, uint8_t* disque, uint32_t cle, uint8_t operation) {
    UniteResponsable->ConvertirVersDisque(&r, disque, cle, operation);
}

// ---------------------------------------------------------------- references, creation, changes

uint32_t CoderReferenceResponsable(uint32_t numero, uint32_t rang) { return 2 * numero + rang - 2; }

// Record 5 has the references 9 for rank 1 and 10 for rank 2: odd means rank 1, and (9 - 1) / 2 +
// 1 and (10 - 1) / 2 + 1 both give 5. Zero is answered apart, as record 1 rank 1, because the
// unsigned subtraction would wrap.
uint32_t DecoderReferenceResponsable(uint32_t reference, uint32_t& rang) {
    if (reference == 0) {
        rang = 1;
        return 1;
    }
    rang = reference % 2 == 1 ? 1 : 2;
    return (reference - 1) / 2 + 1;
}

bool CreerResponsables(const Responsables& image) {
    const std::string ent[2] = {GenererLoginENTResponsable(), GenererLoginENTResponsable()};
    // The caller's image stays untouched: marks, passwords, recipient flags and the new identifier
    // are set on this copy.
    Responsables local = image;
    local.R[0].Extrait = local.R[1].Extrait = 1;
    ResponsablesAssurerMotsDePasse(local);
    // If the second guardian does not receive the report cards or the letters, the first one does,
    // so a new family always has a recipient for both.
    if (local.R[1].DestinataireBulletin == 0) local.R[0].DestinataireBulletin = 1;
    if (local.R[1].DestinataireCourrier == 0) local.R[0].DestinataireCourrier = 1;
    if (!T_Responsable()) return false;
    if (ReseauRefuserChangement()) return false;
    TCommandeEnCours cmd(CM_CREER_RESPONSABLES);
    TCrochetTable crochet;
    // The logins below are changes of their own, nested in this one's bracket.
    local.Ident = ++UniteResponsable->Compteur();
    std::memcpy(&C_Responsable(), &local, sizeof local);
    // Read right before the write, so that the announcement below covers this record's own changes
    // and nothing else.
    const uint64_t avant = StockageChangementsTable(T_Responsable());
    StockageAjouterRecord(T_Responsable());
    // The identifier was taken before the write, so a refused record gives it back.
    if (StockageStatut != 1) {
        --UniteResponsable->Compteur();
        return false;
    }
    ReseauTables.Signaler(kOperationCreation, UniteResponsable->IndexRegistre(), 0);
    // Announced before the logins are built: ConstruireLoginResponsable consults the cache, and an
    // unannounced write would make it read the whole table again.
    AnnoncerLoginsResponsable(NumeroCourantResponsable(), avant);
    FichierBaseDonnees.MarquerBaseModifiee();
    for (uint32_t rang = 1; rang <= 2; ++rang) {
        const BlocResponsable& b = B_Responsable(C_Responsable(), rang);
        // A login that came with the image is kept. Otherwise a named guardian gets one built from
        // the name, and a guardian without a name gets the code of an empty text.
        if (!SansValeur(b.LoginCrypte.Texte())) continue;
        const std::string login = b.Nom.Longueur ? ConstruireLoginResponsable(b.Nom.Texte(), b.Prenoms.Texte()) : CodeLogin("");
        ModifierLoginCrypteResponsable(login, rang);
    }
    for (uint32_t rang = 1; rang <= 2; ++rang)
        if (SansValeur(B_Responsable(C_Responsable(), rang).LoginENTCrypte.Texte())) ModifierLoginENTCrypteResponsable(ent[rang - 1], rang);
    return true;
}

bool ModifierResponsables(const Responsables& image) {
    // Needs a current record, since the image carries no record number of its own: callers move to
    // the family first.
    if (!T_Responsable() || NumeroCourantResponsable() == 0) return false;
    // The unit's own writing is not announced to the login cache, so the next search for a free
    // login rereads the table.
    return UniteResponsable->Modifier(&image, CM_MODIFIER_RESPONSABLES);
}

uint8_t SecondResponsableAAdresseDistincte(const Responsables& image) {
    const BlocResponsable &a = image.R[0], &b = image.R[1];
    for (auto champ : {&BlocResponsable::Adresse1, &BlocResponsable::Adresse2, &BlocResponsable::Ville}) {
        const std::string v = MajusculesResponsable((b.*champ).Texte());
        if (!v.empty() && v != MajusculesResponsable((a.*champ).Texte())) return 1;
        if (champ == &BlocResponsable::Adresse2) {
            const std::string cp = MajusculesResponsable(b.CodePostal.Texte());
            if (!cp.empty() && cp != MajusculesResponsable(a.CodePostal.Texte())) return 1;
        }
    }
    return 0;
}

void ModifierDestinataireBulletinResponsablesDuTableau(LongSet& references, bool valeur) {
    TraiterReferences(references, CM_MODIFIER_DESTINATAIRE_BULLETIN_RESPONSABLES_DU_TABLEAU, [valeur](Responsables& r, uint32_t rang) {
        ChangerDestinataire(r, rang, valeur, &BlocResponsable::DestinataireBulletin);
        return Suite::Stocker;
    });
}

void ModifierDestinataireCourrierResponsablesDuTableau(LongSet& references, bool valeur) {
    TraiterReferences(references, CM_MODIFIER_DESTINATAIRE_COURRIER_RESPONSABLES_DU_TABLEAU, [valeur](Responsables& r, uint32_t rang) {
        ChangerDestinataire(r, rang, valeur, &BlocResponsable::DestinataireCourrier);
        return Suite::Stocker;
    });
}

void AutoriserSMSResponsablesDuTableau(LongSet& references, bool valeur) {
    TraiterReferences(references, CM_MODIFIER_AUTORISATION_SMS_RESPONSABLES_DU_TABLEAU, [valeur](Responsables& r, uint32_t rang) {
        // A guardian without a mobile number is left alone and does not appear among the
        // references given back.
        if (B_Responsable(r, rang).TelPortable.Longueur == 0) return Suite::Laisser;
        B_Responsable(r, rang).AutorisationSMS = valeur ? 1 : 0;
        return Suite::Stocker;
    });
}

void AutoriserEmailResponsablesDuTableau(LongSet& references, bool valeur) {
    TraiterReferences(references, CM_MODIFIER_AUTORISATION_EMAIL_RESPONSABLES_DU_TABLEAU, [valeur](Responsables& r, uint32_t rang) {
        // The permission is set even when no address is entered; JoignableParEmail checks both
        // before it counts a guardian as reachable.
        B_Responsable(r, rang).AutorisationEmail = valeur ? 1 : 0;
        return Suite::Stocker;
    });
}

void AffecterCiviliteResponsablesDuTableau(LongSet& references, uint32_t civilite) {
    TraiterReferences(references, CM_AFFECTER_CIVILITE_RESPONSABLES_DU_TABLEAU, [civilite](Responsables& r, uint32_t rang) {
        B_Responsable(r, rang).Civilite = civilite;
        return Suite::Stocker;
    });
}

// ---------------------------------------------------------------- recipients

namespace {
bool SMSValideResponsable(const BlocResponsable& b) {
    return b.AutorisationSMS != 0 && EstNumeroSMSValide(b.TelPortable.Texte());
}
bool JoignableParEmail(const BlocResponsable& b) { return b.AutorisationEmail != 0 && b.Email.Longueur != 0; }

// The guardians record of the current pupil made current; False without a link.
template <class F>
auto SurResponsablesEleve(F&& f, decltype(f()) defaut) -> decltype(f()) {
    if (!UniteEleves().Table() || !T_Responsable()) return defaut;
    const uint32_t numero = EleveCourant().Responsables;
    if (numero == 0) return defaut;
    // The saved position outlives the call to `f`, so `f` reads the family while it is current and
    // the caller's record returns afterwards. `f` must return a value and not a reference into the
    // buffer.
    TPositionSauvee position(T_Responsable());
    return AllerAResponsable(numero) ? f() : defaut;
}
} // namespace

bool ResponsablesAvecSMSValide(uint32_t numero) {
    if (!T_Responsable()) return false;
    TPositionSauvee position(T_Responsable());
    return AllerAResponsable(numero) && (SMSValideResponsable(C_Responsable().R[0]) || SMSValideResponsable(C_Responsable().R[1]));
}

bool ResponsableAutorisationSMS(uint32_t rang) { return B_Responsable(C_Responsable(), rang).AutorisationSMS != 0; }

bool ResponsableSMSEnDouble(uint32_t rang) {
    // The first guardian is never the duplicate, so one of two equal numbers remains. The numbers
    // are compared as written: the same number with and without separators counts as two.
    return rang != 1 && C_Responsable().R[1].TelPortable.Texte() == C_Responsable().R[0].TelPortable.Texte() && C_Responsable().R[0].AutorisationSMS != 0;
}

bool ResponsablesSansDestinataireEmail() { return !JoignableParEmail(C_Responsable().R[0]) && !JoignableParEmail(C_Responsable().R[1]); }

bool ElevesOntResponsableJoignableParEmail(const std::vector<uint32_t>& eleves) {
    TTableStockage* t = UniteEleves().Table();
    if (!t || !T_Responsable()) return false;
    TPositionSauvee position(t);
    for (uint32_t eleve : eleves) {
        if (!StockageAllerAuRecord(t, eleve)) continue;
        const uint32_t numero = EleveCourant().Responsables;
        if (numero != 0 && AllerAResponsable(numero) && !ResponsablesSansDestinataireEmail()) return true;
    }
    return false;
}

bool ResponsableDestinataireCourrier(const Responsables& r, uint32_t rang) {
    // The single-guardian mark is held by the first block and overrides the second block's own
    // flag. A rank other than 1 or 2 is no recipient.
    if (rang == 2 && r.R[0].ResponsableUnique) return false;
    return (rang == 1 || rang == 2) && r.R[rang - 1].DestinataireCourrier != 0;
}

uint32_t EleveCompterDestinatairesCourrier() {
    return SurResponsablesEleve(
        [] { return uint32_t(ResponsableDestinataireCourrier(C_Responsable(), 1)) + uint32_t(ResponsableDestinataireCourrier(C_Responsable(), 2)); },
        0u);
}

uint32_t EleveDestinataireCourrier() {
    return SurResponsablesEleve(
        [] {
            // The first guardian has priority: 1 if it receives letters, else 2 if the second one
            // does and the family is not marked as having a single guardian, else 0.
            if (C_Responsable().R[0].DestinataireCourrier) return 1u;
            return C_Responsable().R[0].ResponsableUnique == 0 && C_Responsable().R[1].DestinataireCourrier ? 2u : 0u;
        },
        0u);
}

bool ExisteResponsablesSansDestinataireBulletin() {
    // ParcourirNumeros stops at the first callback that returns true and passes that on. Callbacks
    // that must see the whole table therefore return false.
    return ParcourirNumeros(T_Responsable(), [] { return C_Responsable().R[0].DestinataireBulletin == 0 && C_Responsable().R[1].DestinataireBulletin == 0; });
}

bool BlocResponsableRenseigne(const BlocResponsable& b) {
    return b.Nom.Longueur || b.Prenoms.Longueur || b.Adresse1.Longueur || b.Adresse2.Longueur || b.CodePostal.Longueur ||
           b.Ville.Longueur;
}

void RecalculerDestinatairesBulletinEtCourrier(Responsables& r) {
    r.R[0].DestinataireBulletin = r.R[0].DestinataireCourrier = 1;
    // The second guardian becomes a recipient when its address differs; at a shared address one
    // copy goes to the first.
    r.R[1].DestinataireBulletin = r.R[1].DestinataireCourrier = SecondResponsableAAdresseDistincte(r);
}

void RecalculerDestinatairesSMS(Responsables& r) {
    r.R[0].AutorisationSMS = r.R[0].TelPortable.Longueur ? 1 : 0;
    // The second guardian needs a mobile number and an address of its own to be given the SMS
    // permission.
    r.R[1].AutorisationSMS = r.R[1].TelPortable.Longueur ? SecondResponsableAAdresseDistincte(r) : 0;
}

// ---------------------------------------------------------------- passwords and logins

std::string GenererMotDePasseResponsable() { return TCustomCodage::GenererCode(12, true, true, false); }

void ResponsablesAssurerMotsDePasse(Responsables& r) {
    for (BlocResponsable& b : r.R)
        if (SansValeur(b.MotDePasse.Texte()))
            b.MotDePasse.Affecter(CodeMotDePasse(GenererMotDePasseResponsable()));
}

void ResponsablesRegenererMotsDePasse() {
    ParcourirNumeros(T_Responsable(), [] {
        for (uint32_t rang = 1; rang <= 2; ++rang) {
            const std::string code = B_Responsable(C_Responsable(), rang).MotDePasse.Texte();
            if (!EstMotDePasseParDefaut(TMotDePasse::Codage, code) && !SansValeur(code)) continue;
            // Copied again for each rank: a single image taken before the loop would overwrite the
            // password just given to the first guardian.
            Responsables image = C_Responsable();
            B_Responsable(image, rang).MotDePasse.Affecter(CodeMotDePasse(GenererMotDePasseResponsable()));
            ModifierResponsables(image);
        }
        return false;
    });
}

bool ModifierMotDePasseResponsable(uint32_t rang, const std::string& code, bool masque) {
    if (!T_Responsable() || NumeroCourantResponsable() == 0) return false;
    Responsables image = C_Responsable();
    // `code` is already coded, and the field takes at most 16 bytes of it.
    B_Responsable(image, rang).MotDePasse.Affecter(code.substr(0, 16));
    B_Responsable(image, rang).MotDePasseMasque = masque ? 1 : 0;
    return UniteResponsable->Modifier(&image, CM_MODIFIER_MOT_DE_PASSE_RESPONSABLES);
}

void AffecterMotDePasseResponsablesDuTableau(LongSet& references) {
    TraiterReferences(references, CM_AFFECTER_MOT_DE_PASSE_RESPONSABLES_DU_TABLEAU, [](Responsables& r, uint32_t rang) {
        B_Responsable(r, rang).MotDePasse.Affecter(CodeMotDePasse(GenererMotDePasseResponsable()));
        return Suite::Stocker;
    });
}

std::string BaseLoginResponsable(const std::string& nom, const std::string& prenoms, bool initiales) {
    const std::string n = Ote(MajusculesResponsable(nom)), p = Ote(MajusculesResponsable(prenoms));
    std::string base;
    // Three letters of the name and two of the first name, without punctuation. The other form
    // keeps a name of five letters or more whole and completes a shorter one from the first name:
    // "ROY" and "AL" give "ROYAL".
    if (initiales) base = n.substr(0, 3) + p.substr(0, 2);
    else base = n.size() >= 5 ? n : n + p.substr(0, 5 - n.size());
    while (base.size() < 5) base += ChiffreAleatoireResponsable();
    return base;
}

namespace {
// The base when free, else the base followed by the first number from 1 that no guardian holds. A
// number whose login the 36 bytes of the code cut short is looked for one by one, on the cut text.
std::string ChercherLoginLibre(const std::string& base) {
    std::string candidat = CodeLogin(base);
    const LoginsTenus& tenus = LoginsResponsablesAJour();
    const auto tenu = [&](const std::string& clair) { return tenus.Detenteurs.count(clair) != 0; };
    // The decoded code is compared, not the base, because the base may be longer than the field
    // can hold.
    if (!tenu(Clair(candidat))) return candidat;
    const std::string prefixe = MajusculesResponsable(base);
    uint32_t c = tenus.PremierLibre(prefixe);
    candidat = CodeLogin(prefixe + std::to_string(c));
    // If the code decodes to the full text, nothing was cut and the number found is right. If
    // "ABCDE", "ABCDE1" and "ABCDE2" are held, the list gives 3 and "ABCDE3" is returned.
    if (Clair(candidat) == prefixe + std::to_string(c)) return candidat;
    for (c = 1; tenu(prefixe + std::to_string(c));) ++c;
    // For a cut code, two numbers can end in the same stored text, so the number grows until the
    // stored text itself is free.
    for (candidat = CodeLogin(prefixe + std::to_string(c)); tenu(Clair(candidat));) candidat = CodeLogin(prefixe + std::to_string(++c));
    return candidat;
}

// The current record is read back from the table afterwards, as the searches in the indexes always
// left it.
std::string LoginLibre(const std::string& base) {
    if (!T_Responsable()) return CodeLogin(base);
    const uint32_t courant = NumeroCourantResponsable();
    const Responsables copie = C_Responsable();
    std::string login = ChercherLoginLibre(base);
    // Returning to the record reloads it, so unsaved edits in the buffer are lost. With no record
    // to return to, the copy restores the buffer's content, which may hold an image not yet
    // stored.
    if (courant == 0 || !StockageAllerAuRecord(T_Responsable(), courant)) C_Responsable() = copie;
    return login;
}
} // namespace

std::string ConstruireLoginResponsable(const std::string& nom, const std::string& prenoms) {
    return LoginLibre(BaseLoginResponsable(nom, prenoms, false));
}

std::string ConstruireLoginInitialesResponsable(const std::string& nom, const std::string& prenoms) {
    return LoginLibre(BaseLoginResponsable(nom, prenoms, true));
}

std::string GenererLoginAleatoireResponsable() {
    std::string code;
    // Draws again until neither guardian index holds the code.
    do code = CodeLogin(TCustomCodage::GenererCode(5, true, false, false));
    while (LoginResponsableExiste(code));
    return code;
}

bool LoginResponsableExiste(const std::string& code) {
    if (!T_Responsable()) return false;
    const uint32_t courant = NumeroCourantResponsable();
    const Responsables copie = C_Responsable();
    const std::string clair = Clair(code);
    bool existe = false;
    for (uint32_t g = 0; g < 2 && !existe; ++g) {
        C_Responsable().R[g].LoginCrypte.Affecter(code.substr(0, 36));
        StockageChercherCle(T_Responsable(), kIndexLogin1 + g);
        // The position reached may be that of another login, so the decoded text is compared as
        // well as the status.
        existe = StockageStatut > 0 && Clair(C_Responsable().R[g].LoginCrypte.Texte()) == clair;
    }
    if (courant == 0 || !StockageAllerAuRecord(T_Responsable(), courant)) C_Responsable() = copie;
    return existe;
}

// Every guardian holding the login counts, not only the first one the index meets: two families
// sharing one web login would each open the other's space.
bool LoginResponsableDejaPris(const std::string& code, uint32_t rang) {
    if (!T_Responsable()) return false;
    // ModifierLogin writes the new code into the current record straight after this call, so the
    // guardian must be current again when it returns.
    TPositionSauvee position(T_Responsable());
    const uint32_t courant = NumeroCourantResponsable();
    const std::string clair = Clair(code);
    for (uint32_t g = 0; g < 2; ++g) {
        C_Responsable().R[g].LoginCrypte.Affecter(code.substr(0, 36));
        StockageChercherCle(T_Responsable(), kIndexLogin1 + g);
        for (bool ok = StockageStatut == 1; ok && Clair(C_Responsable().R[g].LoginCrypte.Texte()) == clair;
             ok = StockageAllerAuSuivant(T_Responsable(), kIndexLogin1 + g))
            if (NumeroCourantResponsable() != courant || rang != g + 1) return true;
    }
    return false;
}

namespace {
bool ModifierLogin(uint32_t commande, const std::string& code, uint32_t rang, ShortString<36> BlocResponsable::*champ) {
    if (!T_Responsable() || NumeroCourantResponsable() == 0) return false;
    if (ReseauRefuserChangement()) return false;
    TCommandeEnCours cmd(commande);
    TCrochetTable crochet;
    // Tested before the buffer is touched, so a refusal leaves the current record as it was.
    if (LoginResponsableDejaPris(code, rang)) return false;
    (B_Responsable(C_Responsable(), rang).*champ).Affecter(code.substr(0, 36));
    const uint64_t avant = StockageChangementsTable(T_Responsable());
    StockageModifierRecord(T_Responsable());
    if (StockageStatut != 0) {
        // The buffer already holds the refused code; reading the record back removes it.
        StockageAllerAuRecord(T_Responsable(), NumeroCourantResponsable());
        return false;
    }
    ReseauTables.Signaler(kOperationModification, UniteResponsable->IndexRegistre(), static_cast<uint32_t>(C_Responsable().CleFichier));
    // Changing an ENT login also moves the table's count, so the announcement is needed for both
    // fields although the cache keeps just one of them.
    AnnoncerLoginsResponsable(NumeroCourantResponsable(), avant);
    FichierBaseDonnees.MarquerBaseModifiee();
    return true;
}
// Typed logins are trimmed and put in capitals, the form in which the bases of built logins are
// made.
std::string CodeSaisi(const std::string& login) { return CodeLogin(MajusculesResponsable(RognerResponsable(login))); }
} // namespace

bool ModifierLoginCrypteResponsable(const std::string& code, uint32_t rang) {
    return ModifierLogin(CM_MODIFIER_LOGIN_CRYPTE_RESPONSABLE, code, rang, &BlocResponsable::LoginCrypte);
}

bool ModifierLoginResponsable(const std::string& login, uint32_t rang) {
    return ModifierLoginCrypteResponsable(CodeSaisi(login), rang);
}

void AffecterLoginResponsablesDuTableau(LongSet& references, uint8_t mode) {
    // The login's own change stores the record; the guardian is given back accepted or not.
    TraiterReferences(references, CM_AFFECTER_LOGIN_RESPONSABLES_DU_TABLEAU, [mode](Responsables& r, uint32_t rang) {
        // Names are trimmed first so that leading spaces do not take up letters of the base. A
        // mode other than 0, 1 or 2 gives the guardian back unchanged.
        const std::string nom = RognerResponsable(B_Responsable(r, rang).Nom.Texte()), prenoms = RognerResponsable(B_Responsable(r, rang).Prenoms.Texte());
        std::string code;
        switch (mode) {
        case 0: code = ConstruireLoginResponsable(nom, prenoms); break;
        case 1: code = ConstruireLoginInitialesResponsable(nom, prenoms); break;
        case 2: code = GenererLoginAleatoireResponsable(); break;
        default: return Suite::Rendre;
        }
        ModifierLoginCrypteResponsable(code, rang);
        return Suite::Rendre;
    });
}

void ResponsablesConstruireLogins() {
    for (uint32_t rang = 1; rang <= 2; ++rang) {
        const BlocResponsable& b = B_Responsable(C_Responsable(), rang);
        // The first guardian's new login is stored before the second one is built, so two
        // guardians with the same names do not end up with the same login.
        ModifierLoginCrypteResponsable(ConstruireLoginResponsable(b.Nom.Texte(), b.Prenoms.Texte()), rang);
    }
}

std::string GenererLoginENTResponsable() { return CodeLogin(TCustomCodage::GenererCode(16, true, true, false)); }

bool LoginsENTAssezDifferents(const std::string& a, const std::string& b, uint32_t limiteNombre, uint32_t limiteSomme) {
    uint32_t nombre = 0, somme = 0;
    for (size_t i = 0; i < 16; ++i) {
        // Positions past the end of a text count as 0. With limits of 4 differences and a sum of
        // 20, two characters that are each 5 apart (2 and 10) are refused, while a single one 30
        // apart is accepted, because both totals must be under their limits for a refusal.
        const int x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        const int y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        if (x == y) continue;
        ++nombre;
        somme += uint32_t(std::abs(x - y));
    }
    return !(somme < limiteSomme && nombre < limiteNombre);
}

void GenererPaireLoginsENT(std::string& premier, std::string& second) {
    do {
        // Both logins are drawn again when they are too close; keeping one would not change the
        // outcome but would make the pair depend on the first draw.
        premier = GenererLoginENTResponsable();
        second = GenererLoginENTResponsable();
    } while (!LoginsENTAssezDifferents(Clair(premier), Clair(second)));
}

bool ModifierLoginENTCrypteResponsable(const std::string& code, uint32_t rang) {
    return ModifierLogin(CM_MODIFIER_LOGIN_ENT_CRYPTE_RESPONSABLE, code, rang, &BlocResponsable::LoginENTCrypte);
}

bool ModifierLoginENTResponsable(const std::string& login, uint32_t rang) {
    return ModifierLoginENTCrypteResponsable(CodeSaisi(login), rang);
}

void AffecterLoginENTResponsablesDuTableau(LongSet& references) {
    TraiterReferences(references, CM_AFFECTER_LOGIN_ENT_RESPONSABLES_DU_TABLEAU, [](Responsables&, uint32_t rang) {
        ModifierLoginENTCrypteResponsable(GenererLoginENTResponsable(), rang);
        return Suite::Rendre;
    });
}

// ---------------------------------------------------------------- deletion

void SupprimerResponsables() {
    if (!T_Responsable()) return;
    UniteResponsable->Supprimer(CM_SUPPRIMER_RESPONSABLES, [] {
        const uint32_t numero = NumeroCourantResponsable();
        std::vector<uint32_t> eleves;
        // Former pupils are unlinked as well. Without the pupils table the list stays empty and
        // the family is deleted all the same.
        ElevesDeResponsable(numero, eleves);
        // what else hangs on the record (the letters sent to it) follows its deletion event
        for (uint32_t eleve : eleves) ChangerResponsablesEleve(eleve, 0, true);
    });
}

bool SupprimerResponsablesEnregistrement(uint32_t numero) {
    if (!T_Responsable()) return false;
    TPositionSauvee position(T_Responsable());
    if (!AllerAResponsable(numero)) return false;
    SupprimerResponsables();
    return true;
}

namespace {
void ViderSecond(Responsables& r) {
    ResponsablesInitialiserBloc(r.R[1]);
    r.R[1].MotDePasse.Affecter(CodeMotDePasse(GenererMotDePasseResponsable()));
    // The first guardian is the one who remains, so both recipient flags go to that block.
    r.R[0].DestinataireBulletin = r.R[0].DestinataireCourrier = 1;
}
} // namespace

bool SupprimerResponsablesSelection(const LongSet& references) {
    if (AfficherMessageReferentiel(TraduireCle("TvlResponsableConfirmerSuppressionSelection"), true) != 6) return false;
    LongSet premiers{}, seconds{};
    Separer(references, premiers, seconds);
    if (T_Responsable()) {
        TPositionSauvee position(T_Responsable());
        // Second guardians go first. If both guardians of record 5 are selected, the second is
        // emptied here, the loop over the first ones then finds nobody left beside the first, and
        // the whole record is deleted.
        for (uint32_t i = 1; i <= seconds.Nombre; ++i) {
            if (!AllerAResponsable(seconds[i])) continue;
            Responsables image = C_Responsable();
            ViderSecond(image);
            ModifierResponsables(image);
        }
        LongSet restants{};
        for (uint32_t i = 1; i <= premiers.Nombre; ++i) {
            if (!AllerAResponsable(premiers[i])) continue;
            Responsables image = C_Responsable();
            // No name and no first name in the second block means that nobody remains, so the
            // record is set aside for deletion instead of being changed.
            if (image.R[1].Nom.Longueur == 0 && image.R[1].Prenoms.Longueur == 0) {
                LongSetAjouter(premiers[i], restants);
                continue;
            }
            // The remaining guardian moves up to the first place, so a family never keeps its
            // single guardian in the second block here.
            image.R[0] = image.R[1];
            ViderSecond(image);
            ModifierResponsables(image);
        }
        SupprimerResponsablesDuTableau(restants);
        LongSetLiberer(restants);
    }
    LongSetLiberer(premiers);
    LongSetLiberer(seconds);
    return true;
}

void SupprimerResponsablesDuTableau(LongSet& ensemble) {
    if (ensemble.Nombre == 0 || !T_Responsable()) return;
    TPositionSauvee position(T_Responsable());
    TCommandeEnCours cmd(CM_SUPPRIMER_RESPONSABLES_DU_TABLEAU);
    TCrochetTable crochet;
    // The callback reports true for a record that could not be deleted, the opposite of what the
    // deletion returns.
    TraiterEnsemble(ensemble, [](uint32_t numero) { return !SupprimerResponsablesEnregistrement(numero); });
}

// Without the pupils table nothing says the family is unused: it is kept.
bool ResponsablesEstUtilise(uint32_t numero) {
    std::vector<uint32_t> eleves;
    return !ElevesDeResponsable(numero, eleves) || !eleves.empty();
}
bool ResponsablesCourantEstUtilise() { return ResponsablesEstUtilise(NumeroCourantResponsable()); }
bool ResponsablesEnregistrementEstUtilise(uint32_t numero) {
    if (!T_Responsable()) return false;
    TPositionSauvee position(T_Responsable());
    return AllerAResponsable(numero) && ResponsablesEstUtilise(numero);
}

// ---------------------------------------------------------------- extraction

bool ModifierExtractionResponsable(bool valeur, uint32_t rang) {
    if (!T_Responsable()) return false;
    B_Responsable(C_Responsable(), rang).Extrait = valeur ? 1 : 0;
    // The mark is not part of the disk layout and no network signal is sent, but the write still
    // moves the table's count and must be announced, or the login cache would be dropped at each
    // mark.
    const uint64_t avant = StockageChangementsTable(T_Responsable());
    StockageModifierRecord(T_Responsable());
    if (StockageStatut != 0) return false;
    AnnoncerLoginsResponsable(NumeroCourantResponsable(), avant);
    return true;
}

void ResponsablesMarquerTous(bool valeur) {
    ParcourirNumeros(T_Responsable(), [valeur] {
        C_Responsable().R[0].Extrait = C_Responsable().R[1].Extrait = valeur ? 1 : 0;
        const uint64_t avant = StockageChangementsTable(T_Responsable());
        if (StockageModifierRecord(T_Responsable())) AnnoncerLoginsResponsable(NumeroCourantResponsable(), avant);
        return false;
    });
    // The base is marked as modified once after the walk, not for each record.
    FichierBaseDonnees.MarquerBaseModifiee();
}

void ResponsablesMarquerTableau(const LongSet& references, bool valeur) {
    if (T_Responsable()) {
        TPositionSauvee position(T_Responsable());
        for (uint32_t i = 1; i <= references.Nombre; ++i) {
            uint32_t rang = 0;
            // Decoding the reference also sets `rang`, which happens in the condition and so
            // before the mark is written.
            if (AllerAResponsable(DecoderReferenceResponsable(references[i], rang))) ModifierExtractionResponsable(valeur, rang);
        }
    }
    FichierBaseDonnees.MarquerBaseModifiee();
}

void ResponsablesToutExtraire() {
    ResponsablesMarquerTous(true);
    ModeExtractionResponsables = true;
}
void ResponsablesRienExtraire() {
    ResponsablesMarquerTous(false);
    ModeExtractionResponsables = true;
}
void ResponsablesExtraireSelection(const LongSet& references) {
    // Marks left by an earlier extraction are cleared first, so that the selection alone remains
    // marked.
    ResponsablesMarquerTous(false);
    ResponsablesMarquerTableau(references, true);
    ModeExtractionResponsables = false;
}
void ResponsablesEnleverSelection(const LongSet& references) {
    ResponsablesMarquerTableau(references, false);
    ModeExtractionResponsables = false;
}

void ResponsablesExtraireDeClasse(uint32_t classe) {
    if (classe == 0) {
        ResponsablesToutExtraire();
        return;
    }
    // Clears all marks before the class is added. It also sets ModeExtractionResponsables to true,
    // and nothing below changes that.
    ResponsablesRienExtraire();
    TTableStockage* t = UniteEleves().Table();
    if (!t || !T_Responsable()) return;
    TPositionSauvee positionEleves(t);
    const double premiere = PremiereDateAnneeRelations();
    // The span runs from the first day of the year to 364 days later, so a pupil who belonged to
    // the class for part of the year can be found too.
    for (uint32_t eleve : ElevesDeClasseEntreDates(classe, premiere, premiere + 364)) {
        if (!StockageAllerAuRecord(t, eleve) || EleveCourant().Responsables == 0) continue;
        TPositionSauvee position(T_Responsable());
        if (!AllerAResponsable(EleveCourant().Responsables)) continue;
        ModifierExtractionResponsable(true, 1);
        ModifierExtractionResponsable(true, 2);
    }
}

void ResponsablesExtrairePremiers(bool garder) {
    ParcourirNumeros(T_Responsable(), [garder] {
        // The second guardian always loses the mark. With `garder` the first one keeps its present
        // mark, without it the mark is set.
        C_Responsable().R[1].Extrait = 0;
        if (!garder) C_Responsable().R[0].Extrait = 1;
        const uint64_t avant = StockageChangementsTable(T_Responsable());
        if (StockageModifierRecord(T_Responsable())) AnnoncerLoginsResponsable(NumeroCourantResponsable(), avant);
        return false;
    });
    FichierBaseDonnees.MarquerBaseModifiee();
}

void ResponsablesExtraireEleves(bool& trouve, bool afficherMessage) {
    LongSet eleves{};
    if (T_Responsable()) {
        TPositionSauvee position(T_Responsable());
        for (uint32_t reference : PersonnesDonnees.SelectionResponsables()) {
            uint32_t rang = 0;
            std::vector<uint32_t> liste;
            // The rank plays no part in finding the pupils: both guardians of a family lead to the
            // same ones.
            ElevesDeResponsable(DecoderReferenceResponsable(reference, rang), liste);
            for (uint32_t e : liste) LongSetAjouter(e, eleves);
        }
    }
    trouve = eleves.Nombre != 0;
    if (trouve) {
        TTableauIndices tableau;
        for (uint32_t i = 1; i <= eleves.Nombre; ++i) tableau.AjouterEnFin(eleves[i]);
        ElevesExtraireTableau(tableau);
        if (afficherMessage)
            AfficherMessageReferentiel(std::to_string(eleves.Nombre) + " " +
                                           TraduireCle(eleves.Nombre == 1 ? "TvlResponsableEleveAEteExtrait"
                                                                           : "TvlResponsableEleveOntEteExtraits"),
                                       false);
    } else {
        // This message appears whatever `afficherMessage` says; that parameter governs the count
        // shown after a successful extraction.
        AfficherMessageReferentiel(TraduireCle("TvlResponsableAucunEleveAExtraire"), false);
    }
    LongSetLiberer(eleves);
}

// ---------------------------------------------------------------- maintenance

// A family is kept while some pupil of it is current, or while the pupils cannot be read.
void ResponsablesSupprimerSansEleve() {
    ParcourirNumeros(T_Responsable(), [] {
        const uint32_t numero = NumeroCourantResponsable();
        TTableStockage* t = UniteEleves().Table();
        if (!t) return false;
        bool actuel = false;
        {
            TPositionSauvee position(t);
            // The assignment inside the return is intended: it ends the walk at the first current
            // pupil and keeps the answer for the test below.
            ParcourirNumeros(t, [&] { return actuel = EleveCourant().Responsables == numero && EleveCourant().Historique == 0; });
        }
        // Former pupils may still point to the family, so the deletion that also unlinks pupils is
        // used.
        if (!actuel) SupprimerResponsables();
        return false;
    });
}

// A former pupil's link keeps the record too; unreadable pupils keep every record.
void SupprimerResponsablesInutilises() {
    TTableStockage* t = UniteEleves().Table();
    if (!t || !T_Responsable()) return;
    std::set<uint32_t> utilises;
    {
        TPositionSauvee position(t);
        ParcourirNumeros(t, [&] {
            // Collecting all links in one pass avoids a walk over the pupils for each family.
            // Pupils without a family add 0, which is no record number.
            utilises.insert(EleveCourant().Responsables);
            return false;
        });
    }
    TCrochetTable crochet;
    // no pupil names these records: none to look for at each deletion
    ParcourirNumeros(T_Responsable(), [&] {
        if (!utilises.count(NumeroCourantResponsable())) UniteResponsable->Supprimer(CM_SUPPRIMER_RESPONSABLES, [] {});
        return false;
    });
}

bool ResponsablesIdentiques(const Responsables& a, const Responsables& b) { return RecordIdentique(a, b); }

void FusionnerResponsablesIdentiques() {
    if (!T_Responsable()) return;
    LongSet vus{}, doubles{};
    {
        TCrochetTable crochet;
        ParcourirNumeros(T_Responsable(), [&] {
            const uint32_t r = NumeroCourantResponsable();
            const Responsables image = C_Responsable();
            // Entered before the scan, so the record skips itself and a pair is not treated from
            // both ends. If 3 and 8 are identical, the turn of 3 moves the pupils of 8 and notes
            // 8; at the turn of 8, record 3 has already been seen.
            LongSetAjouter(r, vus);
            TPositionSauvee position(T_Responsable());
            C_Responsable().R[0].Nom = image.R[0].Nom;
            // The empty first name makes the key sort before the same name with a first name, so
            // the scan starts at the beginning of that name's group.
            C_Responsable().R[0].Prenoms.Affecter("");
            StockageChercherCle(T_Responsable(), kIndexNoms1);
            for (bool ok = StockageStatut > 0; ok && EgauxOctets(C_Responsable().R[0].Nom.Texte(), image.R[0].Nom.Texte());
                 ok = StockageAllerAuSuivant(T_Responsable(), kIndexNoms1)) {
                const uint32_t s = NumeroCourantResponsable();
                uint32_t place = 0;
                if (LongSetChercher(s, vus, place) || !RecordIdentique(C_Responsable(), image)) continue;
                LongSetAjouter(s, doubles);
                std::vector<uint32_t> eleves;
                ElevesDeResponsable(s, eleves);
                for (uint32_t eleve : eleves) ChangerResponsablesEleve(eleve, r, false);
                // Back to the record being compared, since the loop continues from it to the next
                // entry of the index.
                StockageAllerAuRecord(T_Responsable(), s);
            }
            return false;
        });
        // Deletion waits until the walk is over. By then the pupils of these records point to the
        // record that was kept, so they do not lose their family.
        for (uint32_t i = 1; i <= doubles.Nombre; ++i) SupprimerResponsablesEnregistrement(doubles[i]);
    }
    LongSetLiberer(vus);
    LongSetLiberer(doubles);
}

void ResponsablesNettoyerTelPortables() {
    ParcourirNumeros(T_Responsable(), [] {
        Responsables image = C_Responsable();
        for (BlocResponsable& b : image.R) {
            std::string tel = b.TelPortable.Texte();
            // Just the hyphens are removed, so "06-12" becomes "0612". Each record is written
            // back, changed or not.
            tel.erase(std::remove(tel.begin(), tel.end(), '-'), tel.end());
            b.TelPortable.Affecter(tel);
        }
        ModifierResponsables(image);
        return false;
    });
}

void ResponsablesEffacerMarquesUnResponsable() {
    ParcourirNumeros(T_Responsable(), [] {
        // Two named guardians contradict the single-guardian mark, which would keep the second one
        // from receiving letters.
        if (C_Responsable().R[0].Nom.Longueur && C_Responsable().R[1].Nom.Longueur && C_Responsable().R[0].ResponsableUnique) {
            Responsables image = C_Responsable();
            image.R[0].ResponsableUnique = 0;
            ModifierResponsables(image);
        }
        return false;
    });
}

void ResponsablesCorrigerEnregistrement() {
    Responsables image = C_Responsable();
    bool stocker = false;
    // The first guardian is made recipient and the second one too if its address differs, as for a
    // recalculated family; the letters flag is not touched.
    if (!image.R[0].DestinataireBulletin && !image.R[1].DestinataireBulletin) {
        image.R[0].DestinataireBulletin = 1;
        image.R[1].DestinataireBulletin = SecondResponsableAAdresseDistincte(image);
        stocker = true;
    }
    if (EstVersionFichierAnterieure(6, 0, 3, 4)) {
        const BlocResponsable& s = image.R[1];
        // For older files, a name, a first name or a first address line in the second block is
        // enough to clear the single-guardian mark.
        if (image.R[0].ResponsableUnique && (s.Nom.Longueur || s.Prenoms.Longueur || s.Adresse1.Longueur))
            image.R[0].ResponsableUnique = 0;
        stocker = true;
    }
    if (stocker) ModifierResponsables(image);
}

void ResponsablesCorriger(bool reparation) {
    ParcourirNumeros(T_Responsable(), [] {
        ResponsablesCorrigerEnregistrement();
        return false;
    });
    // An ordinary load stops here. The steps below delete, merge and rewrite families, so they are
    // kept for a conversion or a repair.
    if (!ConversionEnCours && !reparation) return;
    // Families without a current pupil go first, so no password is generated and no comparison
    // made for records about to disappear.
    ResponsablesSupprimerSansEleve();
    ResponsablesRegenererMotsDePasse();
    FusionnerResponsablesIdentiques();
    ResponsablesNettoyerTelPortables();
    ResponsablesEffacerMarquesUnResponsable();
}

namespace {
void VerifierApresChargement(bool memeEnFusion, bool reparation) {
    if (!T_Responsable()) return;
    // The first walk for a missing recipient is what triggers a correction on an ordinary load.
    // ResponsablesReparer passes `memeEnFusion` so that it also works during a merge.
    if ((memeEnFusion || !ModeTransfert) && (ExisteResponsablesSansDestinataireBulletin() || ConversionEnCours))
        ResponsablesCorriger(reparation);
    if (EstVersionFichierAnterieure(7, 0, 0, 0))
        ParcourirNumeros(T_Responsable(), [] {
            ResponsablesConstruireLogins();
            return false;
        });
}
} // namespace

void ResponsablesVerifierApresChargement(bool reparation) { VerifierApresChargement(false, reparation); }
void ResponsablesReparer() { VerifierApresChargement(true, true); }

// ---------------------------------------------------------------- finders, walks, readers

std::string NormaliserNomResponsable(const std::string& texte) {
    TChaineUnicode chaine;
    chaine.SetTexte(CP_ANSI, RognerResponsable(texte));
    // Once the text has passed through the ASCII code page, capitals for a to z are all that is
    // left to do.
    return MajusculesAscii(chaine.GetTexte(CP_US_ASCII));
}

bool NomsResponsablesDifferents(const std::string& a, const std::string& b) {
    return NormaliserNomResponsable(a) != NormaliserNomResponsable(b);
}

bool ResponsablesTrouverParNoms(const Responsables& image) {
    if (!T_Responsable()) return false;
    // The search key uses the normalised form, cut to the 25 characters of the field.
    C_Responsable().R[0].Nom.Affecter(NormaliserNomResponsable(image.R[0].Nom.Texte()).substr(0, 25));
    C_Responsable().R[0].Prenoms.Affecter(NormaliserNomResponsable(image.R[0].Prenoms.Texte()).substr(0, 25));
    StockageChercherCle(T_Responsable(), kIndexNoms1);
    // The walk is not limited to equal keys, because names that normalise alike may be stored
    // differently; it runs until both guardians match or the index ends. On success the family
    // found stays current.
    for (bool ok = StockageStatut > 0; ok; ok = StockageAllerAuSuivant(T_Responsable(), kIndexNoms1)) {
        bool egal = true;
        for (int g = 0; g < 2 && egal; ++g)
            egal = !NomsResponsablesDifferents(C_Responsable().R[g].Nom.Texte(), image.R[g].Nom.Texte()) &&
                   !NomsResponsablesDifferents(C_Responsable().R[g].Prenoms.Texte(), image.R[g].Prenoms.Texte());
        if (egal) return true;
    }
    return false;
}

bool ResponsablesTrouverIdentique(const Responsables& image) {
    if (!T_Responsable()) return false;
    const BlocResponsable &a = image.R[0], &b = image.R[1];
    C_Responsable().R[0].Nom = a.Nom;
    C_Responsable().R[0].Prenoms = a.Prenoms;
    StockageChercherCle(T_Responsable(), kIndexNoms1);
    // Unlike ResponsablesTrouverParNoms, this compares the texts exactly, so the walk can stop as
    // soon as the first guardian's name or first name changes. On success the family found is
    // current.
    for (bool ok = StockageStatut > 0; ok && C_Responsable().R[0].Nom.Texte() == a.Nom.Texte() && C_Responsable().R[0].Prenoms.Texte() == a.Prenoms.Texte();
         ok = StockageAllerAuSuivant(T_Responsable(), kIndexNoms1)) {
        const BlocResponsable &x = C_Responsable().R[0], &y = C_Responsable().R[1];
        if (x.Adresse1.Texte() == a.Adresse1.Texte() && x.Adresse2.Texte() == a.Adresse2.Texte() &&
            x.CodePostal.Texte() == a.CodePostal.Texte() && x.Ville.Texte() == a.Ville.Texte() && y.Nom.Texte() == b.Nom.Texte() &&
            y.Prenoms.Texte() == b.Prenoms.Texte() && y.Adresse1.Texte() == b.Adresse1.Texte() &&
            y.Adresse2.Texte() == b.Adresse2.Texte() && y.CodePostal.Texte() == b.CodePostal.Texte() && y.Ville.Texte() == b.Ville.Texte())
            return true;
    }
    return false;
}

uint32_t ResponsableIdent(uint32_t numero) {
    if (!T_Responsable()) return 0;
    TPositionSauvee position(T_Responsable());
    return AllerAResponsable(numero) ? C_Responsable().Ident : 0;
}

namespace {
bool ParcourirSiResponsable(const std::function<bool()>& retenir, RappelResponsables rappel, void* donnees) {
    if (!T_Responsable()) return false;
    UniteResponsable->SauverPosition();
    // A record that is not retained yields false, which moves the walk on; a callback that returns
    // true ends it.
    const bool r = ParcourirNumeros(T_Responsable(), [&] { return retenir() && rappel(donnees); });
    UniteResponsable->RestaurerPosition();
    return r;
}
bool ParcourirReference(uint32_t BlocResponsable::*champ, uint32_t valeur, RappelResponsables rappel, void* donnees) {
    // Zero means no reference and would match each family that lacks one, so it is refused.
    if (valeur == 0) return false;
    return ParcourirSiResponsable([&] { return C_Responsable().R[0].*champ == valeur || C_Responsable().R[1].*champ == valeur; }, rappel, donnees);
}
// Clears the value in both blocks of the current record. The constant false lets it serve as a
// walk callback that never stops the walk.
bool Oter(uint32_t BlocResponsable::*champ, uint32_t valeur) {
    Responsables image = C_Responsable();
    for (BlocResponsable& b : image.R)
        if (b.*champ == valeur) b.*champ = 0;
    ModifierResponsables(image);
    return false;
}
} // namespace

bool ResponsablesParcourir(RappelResponsables rappel, void* donnees) {
    return ParcourirSiResponsable([] { return true; }, rappel, donnees);
}
bool ResponsablesParcourirDeCivilite(RappelResponsables rappel, void* donnees) {
    return ParcourirReference(&BlocResponsable::Civilite, NumeroCourant(UniteCivilites()), rappel, donnees);
}
bool ResponsablesParcourirDePays(RappelResponsables rappel, void* donnees) {
    return ParcourirReference(&BlocResponsable::Pays, NumeroCourant(UnitePays()), rappel, donnees);
}
bool ResponsablesParcourirDeSituation(RappelResponsables rappel, void* donnees) {
    return ParcourirReference(&BlocResponsable::Situation, NumeroCourant(UniteSituations()), rappel, donnees);
}
bool ResponsablesParcourirDeCategorie(RappelResponsables rappel, void* donnees) {
    const uint32_t libelle = NumeroCourant(UniteEnumerations());
    // Labels of another kind do not describe guardians, so nothing is walked for them.
    if (libelle == 0 || EnumerationCourante().Genre != 0) return false;
    return ParcourirReference(&BlocResponsable::CategorieSociale, libelle, rappel, donnees);
}
bool ResponsablesOterCivilite(uint32_t civilite) { return Oter(&BlocResponsable::Civilite, civilite); }
bool ResponsablesOterPays(uint32_t pays) { return Oter(&BlocResponsable::Pays, pays); }

bool ResponsableAjouterIdent(void* ensemble) {
    LongSetAjouter(C_Responsable().Ident, *static_cast<LongSet*>(ensemble));
    return false;
}

uint32_t ResponsablesCompterExtraits() {
    uint32_t n = 0;
    ParcourirNumeros(T_Responsable(), [&] {
        // Counts guardians and not records: a family adds 0, 1 or 2, and a marked block without
        // name or first name adds nothing.
        for (const BlocResponsable& b : C_Responsable().R) n += b.Extrait && (b.Nom.Longueur || b.Prenoms.Longueur) ? 1 : 0;
        return false;
    });
    return n;
}

uint32_t ResponsablesCompterNommes() {
    uint32_t n = 0;
    ParcourirNumeros(T_Responsable(), [&] {
        for (const BlocResponsable& b : C_Responsable().R) n += b.Nom.Longueur ? 1 : 0;
        return false;
    });
    return n;
}

namespace {
std::string LibelleResponsable(const TUniteTable& unite, uint32_t numero, size_t decalage) {
    std::string texte;
    if (numero == 0) return texte;
    SurEnregistrement(unite, numero, [&] {
        // The label is read straight from the other unit's buffer as a short text, the length in
        // the first byte and the characters after it: 3, 'M', 'm', 'e' gives "Mme". The offset
        // passed must therefore be that of such a field.
        const uint8_t* m = unite.Tampon() + decalage;
        texte.assign(reinterpret_cast<const char*>(m + 1), m[0]);
    });
    return texte;
}
} // namespace

void LireChampResponsable(ChampResponsable champ, uint32_t rang, std::string& texte) {
    const BlocResponsable& b = B_Responsable(C_Responsable(), rang);
    switch (champ) {
    case ChampResponsable::Civilite: texte = LibelleResponsable(UniteCivilites(), b.Civilite, offsetof(Civilite, Libelle)); break;
    case ChampResponsable::Prenoms: texte = b.Prenoms.Texte(); break;
    case ChampResponsable::Adresse1: texte = b.Adresse1.Texte(); break;
    case ChampResponsable::Adresse2: texte = b.Adresse2.Texte(); break;
    case ChampResponsable::Adresse3: texte = b.Adresse3.Texte(); break;
    case ChampResponsable::Adresse4: texte = b.Adresse4.Texte(); break;
    case ChampResponsable::CodePostal: texte = b.CodePostal.Texte(); break;
    case ChampResponsable::Ville: texte = b.Ville.Texte(); break;
    case ChampResponsable::Pays: texte = LibelleResponsable(UnitePays(), b.Pays, offsetof(Pays, Nom)); break;
    case ChampResponsable::TelPortable: texte = b.TelPortable.Texte(); break;
    // Passwords and logins are decoded here, so callers receive clear text.
    case ChampResponsable::MotDePasse: texte = Clair(b.MotDePasse.Texte()); break;
    case ChampResponsable::Login: texte = Clair(b.LoginCrypte.Texte()); break;
    case ChampResponsable::LoginENT: texte = Clair(b.LoginENTCrypte.Texte()); break;
    }
}

void LireChampResponsableDe(uint32_t numero, ChampResponsable champ, uint32_t rang, std::string& texte) {
    texte.clear();
    if (!T_Responsable()) return;
    TPositionSauvee position(T_Responsable());
    if (AllerAResponsable(numero)) LireChampResponsable(champ, rang, texte);
}

void LireCiviliteResponsable(uint32_t rang, std::string& t) { LireChampResponsable(ChampResponsable::Civilite, rang, t); }
void LirePrenomsResponsable(uint32_t rang, std::string& t) { LireChampResponsable(ChampResponsable::Prenoms, rang, t); }
void LireAdresse1Responsable(uint32_t rang, std::string& t) { LireChampResponsable(ChampResponsable::Adresse1, rang, t); }
void LireAdresse2Responsable(uint32_t rang, std::string& t) { LireChampResponsable(ChampResponsable::Adresse2, rang, t); }
void LireAdresse3Responsable(uint32_t rang, std::string& t) { LireChampResponsable(ChampResponsable::Adresse3, rang, t); }
void LireAdresse4Responsable(uint32_t rang, std::string& t) { LireChampResponsable(ChampResponsable::Adresse4, rang, t); }
void LireCodePostalResponsable(uint32_t rang, std::string& t) { LireChampResponsable(ChampResponsable::CodePostal, rang, t); }
void LireVilleResponsable(uint32_t rang, std::string& t) { LireChampResponsable(ChampResponsable::Ville, rang, t); }
void LirePaysResponsable(uint32_t rang, std::string& t) { LireChampResponsable(ChampResponsable::Pays, rang, t); }
void LireTelPortableResponsable(uint32_t rang, std::string& t) { LireChampResponsable(ChampResponsable::TelPortable, rang, t); }
void LireMotDePasseResponsable(uint32_t rang, std::string& t) { LireChampResponsable(ChampResponsable::MotDePasse, rang, t); }
bool ResponsableAMotDePasse(uint32_t rang) { return !SansValeur(B_Responsable(C_Responsable(), rang).MotDePasse.Texte()); }
void LireLoginResponsable(uint32_t rang, std::string& t) { LireChampResponsable(ChampResponsable::Login, rang, t); }
void LireLoginENTResponsable(uint32_t rang, std::string& t) { LireChampResponsable(ChampResponsable::LoginENT, rang, t); }

void FormaterNomResponsable(bool avecCivilite, uint32_t rang, bool avecPrenoms, std::string& texte, bool prenomsDAbord) {
    const BlocResponsable& b = B_Responsable(C_Responsable(), rang);
    texte.clear();
    if (avecCivilite && b.Civilite != 0) LireCiviliteResponsable(rang, texte);
    // The space is added when a title was actually found, so a missing or empty title leaves no
    // leading space.
    if (!texte.empty()) texte += ' ';
    const std::string nom = b.Nom.Texte(), prenoms = b.Prenoms.Texte();
    // With title "Mme", name "ROY" and first name "AL", the result is "Mme AL ROY" with the first
    // names first and "Mme ROY AL" otherwise.
    if (avecPrenoms && !prenoms.empty()) texte += prenomsDAbord ? prenoms + " " + nom : nom + " " + prenoms;
    else texte += nom;
}

void FormaterNomResponsableDe(uint32_t numero, uint32_t rang, bool nomDAbord, std::string& texte) {
    texte.clear();
    if (!T_Responsable()) return;
    TPositionSauvee position(T_Responsable());
    if (AllerAResponsable(numero)) FormaterNomResponsable(true, rang, true, texte, !nomDAbord);
}

void FormaterNomResponsableEleveCourant(bool avecCivilite, uint32_t rang, bool avecPrenoms, std::string& texte,
                                        bool prenomsDAbord) {
    // If the current pupil has no family, the formatter is not called and `texte` keeps what it
    // held. The values returned here merely satisfy the helper.
    SurResponsablesEleve(
        [&] {
            FormaterNomResponsable(avecCivilite, rang, avecPrenoms, texte, prenomsDAbord);
            return true;
        },
        false);
}

void LireNomResponsableEleveCourant(uint32_t rang, std::string& texte) {
    FormaterNomResponsableEleveCourant(true, rang, true, texte, true);
}

// ---------------------------------------------------------------- unit

namespace {
ReferencesVersTable ReferencesResponsable(uint32_t BlocResponsable::*champ) {
    ReferencesVersTable r;
    // `champ` is captured by value because these functions are kept long after this call has
    // returned.
    r.Tenu = [champ](uint32_t numero) {
        return ParcourirNumeros(T_Responsable(), [&] { return C_Responsable().R[0].*champ == numero || C_Responsable().R[1].*champ == numero; });
    };
    r.Retirer = [champ](uint32_t numero) {
        if (!T_Responsable() || numero == 0) return;
        TCrochetTable crochet;
        ParcourirNumeros(T_Responsable(), [&] {
            // Oter rewrites the record whether or not it changed something, so the reference is
            // tested first.
            if (C_Responsable().R[0].*champ == numero || C_Responsable().R[1].*champ == numero) Oter(champ, numero);
            return false;
        });
    };
    return r;
}
} // namespace

void InitialiserResponsables() {
    ConstruireUnite(UniteResponsable, DescriptionResponsables());
    // The neighbours set below are what LireBloc and EcrireBloc use to convert references, so they
    // must be in place before records are read.
    ModeExtractionResponsables = false;
    Pays_ = VoisineDeUnite(UnitePays);
    Situations_ = VoisineDeUnite(UniteSituations);
    Categories_ = VoisineDeUnite(UniteEnumerations);
    Civilites_ = VoisineDeUnite(UniteCivilites);
    SuivreReferences(".CIV", kAbonneReferencesResponsables, kCiviliteResponsables, ReferencesResponsable(&BlocResponsable::Civilite));
    SuivreReferences(".PAY", kAbonneReferencesResponsables, kPaysResponsables, ReferencesResponsable(&BlocResponsable::Pays));
    SuivreReferences(".SIT", kAbonneReferencesResponsables, kSituationResponsables, ReferencesResponsable(&BlocResponsable::Situation));
    // The social category (labels of kind 0) is the guardians' own; the other kinds stay the pupils'.
    ReferencesVersTable categories = ReferencesResponsable(&BlocResponsable::CategorieSociale);
    // The earlier function is copied into the new one before it is replaced. The test reads the
    // current label, so it relies on that label being the one concerned.
    categories.Retirer = [retirer = categories.Retirer](uint32_t numero) {
        if (EnumerationCourante().Genre == 0) retirer(numero);
    };
    SuivreReferences(".ENU", kAbonneReferencesResponsables, 0, std::move(categories));
    // A cache from a previous table would describe records that no longer exist.
    OublierLoginsResponsables();
    InitialiserOrdresResponsable();
}

void FinaliserResponsables() {
    FinaliserOrdresResponsable();
    // The subscriptions end before the table is released, so that a deleted title, country or
    // situation no longer reaches it.
    EvenementsEnregistrements.Desabonner(kAbonneReferencesResponsables);
    OublierLoginsResponsables();
    UniteResponsable.reset();
}

// ---------------------------------------------------------------- what the pupils' units ask of the guardians
// (declared in TvlEleves.h and TvlMutateursEleve.h, which this unit includes)

namespace {
// The guardians record of the current pupil, current in its table for the test; none: 0.
template <class F>
uint32_t SurResponsablesDeLEleve(F&& f) {
    TTableStockage* t = UniteResponsables().Table();
    if (!UniteEleves().Table() || !t || EleveCourant().Responsables == 0) return 0;
    TPositionSauvee position(t);
    // The count is made while the family is current, and the saved position then returns the table
    // to the caller's record.
    return StockageAllerAuRecord(t, EleveCourant().Responsables) ? f(ResponsablesCourant()) : 0;
}
// The guardians accepting SMS whose number passes `garder`.
template <class Garder>
uint32_t CompterSMSResponsables(Garder garder) {
    return SurResponsablesDeLEleve([&](const Responsables& r) {
        uint32_t n = 0;
        // Guardians are counted separately, so two who share a number count as two.
        for (const BlocResponsable& b : r.R)
            if (b.AutorisationSMS != 0 && garder(b.TelPortable.Texte())) ++n;
        return n;
    });
}
} // namespace

uint32_t EleveCompterResponsablesSMS() {
    return CompterSMSResponsables([](const std::string&) { return true; });
}
uint32_t EleveCompterResponsablesSMSValides() { return CompterSMSResponsables([](const std::string& numero) { return EstNumeroSMSValide(numero); }); }
uint32_t EleveCompterResponsablesSMSInvalides() {
    return CompterSMSResponsables([](const std::string& numero) { return !EstNumeroSMSValide(numero); });
}

void ResponsablesQuittesParEleve(uint32_t numero) {
    // Meant for after the pupil's link has changed: a pupil still pointing to the family keeps it.
    // A missing pupils table keeps it too.
    if (!ResponsablesEnregistrementEstUtilise(numero)) SupprimerResponsablesEnregistrement(numero);
}

void ElevesExtraireResponsablesSMSInvalides(const std::vector<uint32_t>& eleves) {
    TTableStockage* tr = UniteResponsables().Table();
    TTableStockage* te = UniteEleves().Table();
    if (!te || !tr) return;
    // Clears all marks first, so that just the guardians found below are extracted.
    ResponsablesRienExtraire();
    TPositionSauvee pe(te);
    TPositionSauvee pr(tr);
    for (uint32_t eleve : eleves) {
        if (!StockageAllerAuRecord(te, eleve) || EleveCourant().Responsables == 0) continue;
        if (!StockageAllerAuRecord(tr, EleveCourant().Responsables)) continue;
        // A guardian who has not accepted SMS is passed over even if the number is invalid.
        for (uint32_t rang = 1; rang <= 2; ++rang)
            if (ResponsableAutorisationSMS(rang) &&
                !EstNumeroSMSValide(ResponsablesCourant().R[rang - 1].TelPortable.Texte()))
                ModifierExtractionResponsable(true, rang);
    }
}

bool EleveEnregistrerResponsables(const Responsables& image) {
    TTableStockage* tr = UniteResponsables().Table();
    TTableStockage* te = UniteEleves().Table();
    if (!te || StockageNumeroRecordCourant(te) == 0 || !tr) return false;
    TPositionSauvee pr(tr);
    // An existing family is changed in place, so its other pupils see the change as well. A link
    // to a record that cannot be reached is treated like no link, and a new family is created.
    if (EleveCourant().Responsables != 0 && StockageAllerAuRecord(tr, EleveCourant().Responsables)) return ModifierResponsables(image);
    if (!CreerResponsables(image)) return false;
    // CreerResponsables leaves the new record current, which is where its number comes from; `pr`
    // gives the table its former position back afterwards.
    return ModifierResponsablesEleve(StockageNumeroRecordCourant(tr), true);
}

} // namespace tvl
