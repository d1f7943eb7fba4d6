/*
 * Stores the subjects and offers the searches, readings, changes and deletions made on them. Many
 * functions act on the table's current record through one shared buffer: a search writes its key
 * there, then reads the record it lands on from the same place. Functions given a record number
 * usually save the position, move to the record and let the saved position restore the table.
 * Decoders bring the file layouts to a single record in memory, where the reference subject is a
 * record number, whereas files hold its ident. InitialiserMatieres must run first: it builds the
 * unit and connects the reference subject table.
 */
#include "tables/services/TvlMatieres.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "recordstore/Commandes.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CreationsAnnoncees.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlSousMatiere.h"

namespace tvl {

// Access to the reference subject table, set by InitialiserMatieres. It serves to check that a
// reference subject exists and to translate between its record number and the ident written in
// files.
TableVoisine MetaMatieresMatieres;

namespace {

constexpr int kNumeroTableMatieres = 16;
constexpr int kNumeroAppariementMatieres = 61;
// These numbers must agree with DefinirIndexMatieres and with the count of 6 in
// DescriptionMatieres. Index 1 is not defined here; InsererLuMatieres uses it to search by ident.
constexpr uint32_t kIndexLibelleCode = 2, kIndexCodeMatieres = 3, kIndexMetaMatiereMatieres = 4, kIndexExtraite = 5, kIndexCleMatieres = 6;
constexpr int kOuiMatieres = 6;
constexpr uint32_t kCouleurParDefaut = 0xFFFF;

std::unique_ptr<TUniteTable> Unite_Matieres;

// Dereferences the unit, so it needs InitialiserMatieres to have run. Functions that may be called
// outside the unit's life test Unite_Matieres before calling it.
TTableStockage* TableMatieres() { return Unite_Matieres->Table(); }
Matiere& M_Matieres() { return MatiereCourante(); }
uint32_t NumeroMatieres() { return StockageNumeroRecordCourant(TableMatieres()); }
// Record number 0 means no subject and is refused before the table is touched. On success the
// subject becomes current, and it is up to the caller to save the former position.
bool AllerAMatieres(uint32_t matiere) { return matiere != 0 && TableMatieres() && StockageAllerAuRecord(TableMatieres(), matiere); }
std::string T_Matieres(const char* cle) { return TraduireCle(cle); }

// 0 is accepted because it stands for a subject without a reference subject; it is how such a link
// is cleared.
bool MetaMatiereValide(uint32_t m) { return m == 0 || MetaMatieresMatieres.Existe(m); }

// A text of the given capacity as it stands in a disk record (length byte first).
std::string LireTexteMatieres(const uint8_t* d, size_t capacite) {
    // The length byte comes from the file and is capped by the field's capacity: a length of 200
    // in a 12-character field reads 12 characters and does not run into the next field.
    return std::string(reinterpret_cast<const char*>(d + 1), std::min<size_t>(d[0], capacite));
}

// Files hold the ident of the reference subject and memory holds its record number, so the link
// can be resolved only against the reference subject table.
uint32_t RefMatieres(const uint8_t* d) { return NumeroDepuisIdentLu(MetaMatieresMatieres, LireU32(d)); }

Matiere& ViderMatieres(void* m) {
    auto& r = *static_cast<Matiere*>(m);
    // The whole record is cleared so that what an older layout lacks, such as the long label,
    // reads as empty or 0 and not as the remains of a previous record.
    std::memset(&r, 0, sizeof r);
    return r;
}

// The single-file base, oldest first: before 1.0.1.0, 44 bytes (a 12-character label); 1.0.1.0,
// 52 bytes (20 characters); 2.0.0.0, 52 bytes (a 6-character code); 7.0.0.0, 64 bytes; 9.0.0.0,
// 128 bytes with the long label.
bool DecoderBase44Matieres(const uint8_t* d, void* m, const DescriptionTable&) {
    Matiere& r = ViderMatieres(m);
    r.Ident = LireU32(d);
    r.Code.Affecter(LireTexteMatieres(d + 4, 16));
    r.Libelle.Affecter(LireTexteMatieres(d + 21, 12));
    // This layout has no byte for Extraite; its subjects are taken as extracted.
    r.Extraite = 1;
    r.Reserve = LireU32(d + 36);
    r.MetaMatiere = RefMatieres(d + 40);
    return true;
}
// Code takes 17 bytes from 4 and the label 21 bytes from 21, which brings Extraite to byte 42.
bool DecoderBase52Ancien(const uint8_t* d, void* m, const DescriptionTable&) {
    Matiere& r = ViderMatieres(m);
    r.Ident = LireU32(d);
    r.Code.Affecter(LireTexteMatieres(d + 4, 16));
    r.Libelle.Affecter(LireTexteMatieres(d + 21, 20));
    r.Extraite = d[42];
    r.Reserve = LireU32(d + 44);
    r.MetaMatiere = RefMatieres(d + 48);
    return true;
}
// Same size as the layout before it, with the limit between the texts moved: 7 + 31 bytes instead
// of 17 + 21, 38 in both cases. The size cannot tell them apart, so the choice rests on the
// version given in DispositionsBase.
bool DecoderBase52(const uint8_t* d, void* m, const DescriptionTable&) {
    Matiere& r = ViderMatieres(m);
    r.Ident = LireU32(d);
    r.Code.Affecter(LireTexteMatieres(d + 4, 6));
    r.Libelle.Affecter(LireTexteMatieres(d + 11, 30));
    r.Extraite = d[42];
    r.Reserve = LireU32(d + 44);
    r.MetaMatiere = RefMatieres(d + 48);
    return true;
}
// Code is back to 17 bytes while the label keeps its 31, so the label ends at byte 51 and the
// fields after it move by 10 or 12 bytes.
bool DecoderBase64Matieres(const uint8_t* d, void* m, const DescriptionTable&) {
    Matiere& r = ViderMatieres(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.Libelle.Lire(d + 21);
    r.Extraite = d[52];
    r.Reserve = LireU32(d + 56);
    r.MetaMatiere = RefMatieres(d + 60);
    return true;
}
// The long label takes bytes 52 to 117, a length byte and 65 characters. CoderBaseMatieres writes
// these same offsets; the two must change together.
bool DecoderBase128(const uint8_t* d, void* m, const DescriptionTable&) {
    Matiere& r = ViderMatieres(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.Libelle.Lire(d + 21);
    r.LibelleLong.Lire(d + 52);
    r.Extraite = d[118];
    r.Reserve = LireU32(d + 120);
    r.MetaMatiere = RefMatieres(d + 124);
    return true;
}

void CoderBaseMatieres(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Matiere*>(m);
    EcrireU32(r.Ident, d);
    r.Code.Ecrire(d + 4);
    r.Libelle.Ecrire(d + 21);
    r.LibelleLong.Ecrire(d + 52);
    // A partial export marks every subject written as extracted (in the file only).
    d[118] = EnregistrementParListe ? 1 : r.Extraite;
    EcrireU32(r.Reserve, d + 120);
    EcrireU32(IdentPourDisque(MetaMatieresMatieres, r.MetaMatiere), d + 124);
}

// The per-table files: neither Extraite nor Reserve; a creation starts from the defaults.
Matiere& PreparerLectureMatieres(void* m) {
    auto& r = *static_cast<Matiere*>(m);
    // Only a creation starts from a cleared record. For another operation the record keeps its
    // Extraite and Reserve, which the per-table layouts do not carry and which would otherwise be
    // lost at each reading.
    if (OperationDecodee == kOperationCreation) {
        std::memset(&r, 0, sizeof r);
        r.Extraite = 1;
        r.Reserve = kReserveMatiere;
    }
    return r;
}
bool DecoderTable48(const uint8_t* d, void* m, const DescriptionTable&) {
    Matiere& r = PreparerLectureMatieres(m);
    r.Ident = LireU32(d);
    r.Code.Affecter(LireTexteMatieres(d + 4, 6));
    r.Libelle.Affecter(LireTexteMatieres(d + 11, 30));
    // The record is not cleared on a modification, so the long label this layout lacks is emptied
    // explicitly; the former one would remain otherwise.
    r.LibelleLong.Affecter("");
    r.MetaMatiere = RefMatieres(d + 44);
    return true;
}
bool DecoderTable56(const uint8_t* d, void* m, const DescriptionTable&) {
    Matiere& r = PreparerLectureMatieres(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.Libelle.Lire(d + 21);
    r.LibelleLong.Affecter("");
    r.MetaMatiere = RefMatieres(d + 52);
    return true;
}
// Without Reserve the reference subject stands at byte 120 instead of 124. The long label ends at
// byte 117, so bytes 118 and 119 are not read.
bool DecoderTable124(const uint8_t* d, void* m, const DescriptionTable&) {
    Matiere& r = PreparerLectureMatieres(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.Libelle.Lire(d + 21);
    r.LibelleLong.Lire(d + 52);
    r.MetaMatiere = RefMatieres(d + 120);
    return true;
}
// Writes the layout DecoderTable124 reads. Extraite and Reserve are left out, so a change of
// extraction does not show in this form of the record.
void CoderTableMatieres(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Matiere*>(m);
    EcrireU32(r.Ident, d);
    r.Code.Ecrire(d + 4);
    r.Libelle.Ecrire(d + 21);
    r.LibelleLong.Ecrire(d + 52);
    EcrireU32(IdentPourDisque(MetaMatieresMatieres, r.MetaMatiere), d + 120);
}

void InitialiserChampsMatieres(void* m) {
    auto& r = *static_cast<Matiere*>(m);
    r.Extraite = 1;
    r.Reserve = kReserveMatiere;
}

void DefinirIndexMatieres(TTableStockage* t) {
    // Key parts are addresses inside the current record buffer. Functions that search therefore
    // fill the fields of the chosen index first, and a field forgotten there would search with the
    // value of the last record read.
    const auto& b = EnregistrementCourant<Matiere>(t);
    StockageDefinirIndex(t, kIndexLibelleCode, 2, true);
    StockageDefinirPartieCle(t, kIndexLibelleCode, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexLibelleCode, 2, &b.Code, sizeof b.Code, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexCodeMatieres, 1, false);
    StockageDefinirPartieCle(t, kIndexCodeMatieres, 1, &b.Code, sizeof b.Code, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexMetaMatiereMatieres, 1, false);
    StockageDefinirPartieCle(t, kIndexMetaMatiereMatieres, 1, &b.MetaMatiere, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexExtraite, 3, false);
    // The inverted comparison puts extracted subjects (1) before the others (0).
    // MatieresParcourirExtraites, MatieresExtraire and MatieresCompterExtraitesParIndex depend on
    // this grouping.
    StockageDefinirPartieCle(t, kIndexExtraite, 1, &b.Extraite, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexExtraite, 2, &b.Code, sizeof b.Code, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexExtraite, 3, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

// A record read from the single-file base: inserted; in a matching import paired with the subject
// of the same label and code; in a merge paired with the subject of its ident or its label and
// code, or created.
void InsererLuMatieres(void* m, uint32_t identFichier) {
    // A private copy is kept because the searches below reuse the current record buffer, and the
    // values read are needed again after them.
    Matiere r = *static_cast<Matiere*>(m);
    if (EstVersionFichierAnterieure(3, 0, 0, 0)) r.Extraite = 1;
    // A matching import adds no subject: it just notes which ident of this base answers to the
    // ident of the file. A subject without an equal label and code is left unpaired.
    if (FichierBaseDonnees.EstTableSelectionnee(kNumeroAppariementMatieres)) {
        std::memcpy(&M_Matieres(), &r, sizeof r);
        if (Unite_Matieres->Chercher(kIndexLibelleCode)) FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableMatieres, identFichier, M_Matieres().Ident);
        return;
    }
    if (ModeTransfert) {
        std::memcpy(&M_Matieres(), &r, sizeof r);
        bool trouve = Unite_Matieres->Chercher(1);
        if (!trouve) {
            // The failed search by ident may have changed the buffer, so the key fields are put
            // back before the search by label and code.
            std::memcpy(&M_Matieres(), &r, sizeof r);
            trouve = Unite_Matieres->Chercher(kIndexLibelleCode);
        }
        // CreerMatiere leaves the new subject current, so M_Matieres().Ident is the ident in this
        // base whether the subject was found or created. The short-circuit keeps a found subject
        // from being created twice.
        if (trouve || CreerMatiere(r.Libelle.Texte(), r.Code.Texte(), r.MetaMatiere, kCouleurParDefaut, false))
            FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableMatieres, identFichier, M_Matieres().Ident);
        return;
    }
    std::memcpy(&M_Matieres(), &r, sizeof r);
    // In a plain load the record goes in with the ident it had in the file, without using the
    // counter.
    StockageAjouterRecord(TableMatieres());
    VerifierChargementBase(".MAT");
}

// Adapts a callback with its data pointer to the index walk. A callback that returns false lets
// the walk go on; true ends it, which MatiereAvecMetaMatiere uses to stop at the first subject.
template <class Garder, class Retenir>
bool ParcourirMatieres(uint32_t index, bool depuisCle, bool sauterPremier, Garder garder, Retenir retenir, RappelMatiere rappel,
               void* donnees) {
    return ParcourirIndex(TableMatieres(), index, depuisCle, sauterPremier, garder, retenir, [&] { return rappel(donnees); });
}
auto ToujoursMatieres = [] { return true; };

std::string CodeMetaMatiere(uint32_t metaMatiere) {
    return NomDeMetaMatiere(metaMatiere);
}

bool EstCodeLangue(uint32_t matiere, const char* code) {
    std::string texte;
    LireCodeMetaMatiereMatiere(matiere, texte);
    return texte == code;
}

int AfficherMatieres(const std::string& texte, uint8_t genre, uint8_t boutons) {
    return ControlesDonnees.MessageAvecBoutons(texte, genre, boutons);
}

} // namespace

// ---------------------------------------------------------------- the table

DescriptionTable DescriptionMatieres() {
    DescriptionTable d;
    DecrireEnregistrement<Matiere>(d);
    d.Tag = ".MAT";
    d.NumeroTable = kNumeroTableMatieres;
    d.EmplacementCompteur = 14;
    d.OctetCommande = 0x17;
    d.TailleDisque = 124;
    // Each entry gives the version from which a layout applies, its size and its decoder. A new
    // layout needs an entry here, and the coder and TailleDisque must follow the newest one.
    d.Dispositions = {{{0, 0, 0, 0}, 48, DecoderTable48}, {{7, 0, 0, 0}, 56, DecoderTable56}, {{9, 0, 0, 0}, 124, DecoderTable124}};
    d.Coder = CoderTableMatieres;
    d.DispositionsBase = {{{0, 0, 0, 0}, 44, DecoderBase44Matieres},
                          {{1, 0, 1, 0}, 52, DecoderBase52Ancien},
                          {{2, 0, 0, 0}, 52, DecoderBase52},
                          {{7, 0, 0, 0}, 64, DecoderBase64Matieres},
                          {{9, 0, 0, 0}, 128, DecoderBase128}};
    d.CoderBase = CoderBaseMatieres;
    // Four bytes more than TailleDisque, the place of Reserve; Extraite fits in a gap before it.
    d.TailleBase = 128;
    d.InsererLu = InsererLuMatieres;
    d.InitialiserChamps = InitialiserChampsMatieres;
    d.NombreIndex = 6;
    d.DefinirIndex = DefinirIndexMatieres;
    d.IndexNom = kIndexLibelleCode;
    d.IndexCleFichier = kIndexCleMatieres;
    d.CreerParDefaut = MatieresCreerParDefaut;
    return d;
}

TVL_DEFINIR_UNITE(Matiere, Matieres, MatiereCourante, *Unite_Matieres)

void MatieresCreerParDefaut() {
    TCommandeEnCours cmd(CM_CREER_MATIERES_PAR_DEFAUT);
    // The default subject is the one with neither label nor code. MatiereEstParDefaut recognises
    // it by that, and SupprimerMatiere refuses to delete it. With these empty texts CreerMatiere
    // looks for no reference subject.
    CreerMatiere("", "", 0, kCouleurParDefaut, false);
}

void MatieresAttribuerMetaMatieresManquantes() {
    // The subjects are listed before any is changed, because AttribuerMetaMatiere moves the
    // current record and alters a key while it works.
    std::vector<uint32_t> sans;
    ParcourirNumeros(TableMatieres(), [&] {
        if (!MatiereEstParDefaut() && M_Matieres().MetaMatiere == 0) sans.push_back(NumeroMatieres());
        return false;
    });
    TPositionSauvee position(TableMatieres());
    for (uint32_t matiere : sans)
        if (AllerAMatieres(matiere)) AttribuerMetaMatiere(kCouleurParDefaut);
}

// Returns true with the new subject current, which InsererLuMatieres relies on. False means a
// refused change or a failed insertion, and nothing is announced in either case.
bool CreerMatiere(const std::string& libelle, const std::string& code, uint32_t metaMatiere, uint32_t couleur,
                  bool avecSousMatieres) {
    if (ReseauRefuserChangement()) return false;
    TCommandeEnCours cmd(CM_CREER_MATIERE);
    TCrochetTable crochet;
    Matiere r;
    MatieresInitialiserEnregistrement(r);
    // The counter is advanced before the insertion to give the ident, and taken back when the
    // insertion fails, so that a failure uses up no ident.
    r.Ident = ++Unite_Matieres->Compteur();
    r.Code.Affecter(code);
    r.Libelle.Affecter(libelle);
    // A number that matches no reference subject becomes 0, which lets the assignment below choose
    // one from the label.
    r.MetaMatiere = metaMatiere && MetaMatieresMatieres.Existe(metaMatiere) ? metaMatiere : 0;
    std::memcpy(&M_Matieres(), &r, sizeof r);
    StockageAjouterRecord(TableMatieres());
    if (StockageStatut != 1) {
        --Unite_Matieres->Compteur();
        return false;
    }
    ReseauTables.Signaler(kOperationCreation, Unite_Matieres->IndexRegistre(), 0);
    const uint32_t matiere = NumeroMatieres();
    // Both texts must be filled: a subject with a label but no code stays without a reference
    // subject here.
    if (r.MetaMatiere == 0 && r.Code.Longueur && r.Libelle.Longueur) {
        AttribuerMetaMatiere(couleur);
        // The assignment may leave the table elsewhere, and the steps below need the new subject
        // to be current.
        AllerAMatieres(matiere);
    }
    if (avecSousMatieres && UniteSousMatieres().Table()) {
        TPositionSauvee position(TableMatieres());
        MatiereCreerSousMatieresParDefaut();
    }
    // The announcement comes last, once the reference subject and the sub-subjects are in place,
    // so listeners see the finished subject.
    Unite_Matieres->AnnoncerCreation(matiere);
    FichierBaseDonnees.MarquerBaseModifiee();
    return true;
}

// Overwrites the key fields of the buffer and moves the current record without restoring it.
bool MatiereVieScolaireExiste() {
    M_Matieres().Libelle.Affecter("vie scolaire");
    M_Matieres().Code.Affecter("");
    StockageChercherCle(TableMatieres(), kIndexLibelleCode);
    // The search lands on the key or on the entry after it, then the walk goes on to the end of
    // the index unless a label matches.
    for (bool ok = StockageStatut > 0; ok; ok = StockageAllerAuSuivant(TableMatieres(), kIndexLibelleCode)) {
        std::string libelle = M_Matieres().Libelle.Texte();
        const auto debut = libelle.find_first_not_of(' ');
        // For "  Vie Scolaire " the first letter is at 2 and the last at 13, so 13 - 2 + 1 = 12
        // characters are kept. The test on npos avoids a wrong length for an empty label.
        libelle = debut == std::string::npos ? "" : libelle.substr(debut, libelle.find_last_not_of(' ') - debut + 1);
        if (win::LowerCase1252(libelle) == "vie scolaire") return true;
    }
    return false;
}

bool MatieresLibellesEnMajuscules() {
    uint32_t majuscules = 0, autres = 0;
    bool premier = true;
    ParcourirNumeros(TableMatieres(), [&] {
        // The first record of the walk does not count towards either total.
        if (premier) {
            premier = false;
            return false;
        }
        const std::string libelle = M_Matieres().Libelle.Texte();
        (libelle == win::UpperCase1252(libelle) ? majuscules : autres) += 1;
        return false;
    });
    // A tie counts as upper case, and so does a table with nothing to count, since 0 >= 0.
    return majuscules >= autres;
}

bool CreerMatiereVieScolaire() {
    // An existing subject counts as success, so the call can be repeated without making a
    // duplicate.
    if (MatiereVieScolaireExiste()) return true;
    const std::string libelle = MatieresLibellesEnMajuscules() ? "VIE SCOLAIRE" : "Vie Scolaire";
    return CreerMatiere(libelle, "VIESCOLAIRE", 0, kCouleurParDefaut, true);
}

bool MatiereEstParDefaut() { return M_Matieres().Libelle.Longueur == 0 && M_Matieres().Code.Longueur == 0; }

bool MatiereExiste(uint32_t matiere) {
    if (!TableMatieres()) return false;
    TPositionSauvee position(TableMatieres());
    return AllerAMatieres(matiere);
}

uint32_t MatiereIdentDHandle(uint32_t matiere) {
    if (!TableMatieres()) return 0;
    TPositionSauvee position(TableMatieres());
    return AllerAMatieres(matiere) ? M_Matieres().Ident : 0;
}

// Leaves the table on the result: callers that must keep their place save it themselves. The order
// of the parameters is the reverse of MatieresTrouverIdentParLibelleEtCode.
bool MatieresChercherParLibelleEtCode(const std::string& libelle, const std::string& code) {
    M_Matieres().Libelle.Affecter(libelle);
    M_Matieres().Code.Affecter(code);
    return Unite_Matieres->Chercher(kIndexLibelleCode);
}

uint32_t MatieresTrouverIdentParLibelleEtCode(const std::string& code, const std::string& libelle) {
    if (!TableMatieres()) return 0;
    TPositionSauvee position(TableMatieres());
    if (MatieresChercherParLibelleEtCode(libelle, code)) return M_Matieres().Ident;
    // With an empty code, the label alone may do. The failed search has landed on the next entry
    // of the label and code index, which is the first subject of that label if there is one.
    if (!code.empty() || StockageStatut <= 0) return 0;
    ShortString<30> cherche;
    cherche.Affecter(libelle);
    if (ComparerChaineCourte(&M_Matieres().Libelle, &cherche, sizeof cherche) != 0) return 0;
    // Read before moving on, because the buffer then holds the following subject.
    const uint32_t ident = M_Matieres().Ident;
    // The label must be unique. With "ANGLAIS" under the single code "ANG1" its ident is returned;
    // with "ANG1" and "ANG2" the next entry has the same label and the answer is 0.
    if (StockageAllerAuSuivant(TableMatieres(), kIndexLibelleCode) &&
        ComparerChaineCourte(&M_Matieres().Libelle, &cherche, sizeof cherche) == 0)
        return 0;
    return ident;
}

uint32_t MatieresIndexCode() { return kIndexCodeMatieres; }

bool MatieresPositionnerSurCodeOuLibelle(const std::string& texte, bool parCode) {
    const uint32_t index = parCode ? kIndexCodeMatieres : kIndexLibelleCode;
    if (parCode) {
        M_Matieres().Code.Affecter(texte);
    } else {
        M_Matieres().Libelle.Affecter(texte);
        // An empty code sorts before the others, so the search lands on the first subject of the
        // label.
        M_Matieres().Code.Affecter("");
    }
    StockageChercherCle(TableMatieres(), index);
    // A key beyond the last entry puts the table on the last subject instead of leaving it without
    // a position.
    if (StockageStatut <= 0) StockageAllerAuDernier(TableMatieres(), index);
    return M_Matieres().Ident > 1;
}

bool MatieresParcourir(RappelMatiere rappel, void* donnees) {
    return ParcourirNumeros(TableMatieres(), [&] { return rappel(donnees); });
}

bool MatieresParcourirParLibelle(RappelMatiere rappel, void* donnees) {
    return ParcourirMatieres(kIndexLibelleCode, false, false, ToujoursMatieres, ToujoursMatieres, rappel, donnees);
}

bool MatieresParcourirExtraites(RappelMatiere rappel, void* donnees) {
    // Walks the index that groups extracted subjects at its head, and skips the first entry, where
    // the default subject sorts by its empty code and label when it is extracted.
    return ParcourirMatieres(kIndexExtraite, false, true, [] { return M_Matieres().Extraite != 0; }, ToujoursMatieres, rappel, donnees);
}

bool MetaMatiereParcourirMatieres(uint32_t metaMatiere, RappelMatiere rappel, void* donnees) {
    if (metaMatiere == 0) return false;
    // The walk starts from this key, so the buffer must hold it beforehand; the predicate then
    // holds the walk to the same reference subject.
    M_Matieres().MetaMatiere = metaMatiere;
    return ParcourirMatieres(kIndexMetaMatiereMatieres, true, false, [metaMatiere] { return M_Matieres().MetaMatiere == metaMatiere; }, ToujoursMatieres,
                     rappel, donnees);
}

uint32_t MatieresCompterExtraites() {
    uint32_t n = 0;
    ParcourirNumeros(TableMatieres(), [&] {
        n += M_Matieres().Extraite ? 1 : 0;
        return false;
    });
    return n;
}

uint32_t MatieresCompterExtraitesParIndex() {
    if (!TableMatieres() || Unite_Matieres->Compter() == 0) return 0;
    TPositionSauvee position(TableMatieres());
    // This key sorts just after the extracted subjects and before the others, so the position
    // found gives the count without a walk.
    M_Matieres().Extraite = 0;
    M_Matieres().Code.Affecter("");
    M_Matieres().Libelle.Affecter("");
    StockageChercherCle(TableMatieres(), kIndexExtraite);
    // Nothing sorts at or after the key, so the whole table is extracted; one is taken off for the
    // default subject.
    if (StockageStatut <= 0) return Unite_Matieres->Compter() - 1;
    const uint32_t p = StockagePositionCourante(TableMatieres(), kIndexExtraite);
    // With the default subject, three other extracted subjects and two that are not, the first of
    // those two is at position 5, and 5 - 2 = 3. The two taken off are that entry itself and the
    // default subject.
    return p >= 2 ? p - 2 : 0;
}

uint32_t NiveauCompterMatieres(uint32_t niveau) {
    uint32_t n = 0;
    ParcourirNumeros(TableMatieres(), [&] {
        n += MatiereAServiceDeNiveau(NumeroMatieres(), niveau) ? 1 : 0;
        return false;
    });
    return n;
}

void LireLibelleMatiereCourante(std::string& texte) { texte = M_Matieres().Libelle.Texte(); }

void LireLibelleMatiere(uint32_t matiere, bool avecCode, std::string& texte) {
    texte.clear();
    if (!TableMatieres()) return;
    TPositionSauvee position(TableMatieres());
    if (!AllerAMatieres(matiere)) return;
    texte = M_Matieres().Libelle.Texte();
    // Code "MA1" and label "MATHS" give "MA1 - MATHS". Nineteen characters hold the longest
    // prefix, 16 of code and 3 of separator.
    if (avecCode && M_Matieres().Code.Longueur) texte = (M_Matieres().Code.Texte() + " - ").substr(0, 19) + texte;
}

void LireLibellesMatieres(const LongSet& ensemble, std::string& texte) {
    texte.clear();
    if (!ensemble.Valeurs) return;
    // Elements are numbered from 1. Two labels are joined by a comma, and a larger set gives "..."
    // without reading any subject.
    if (ensemble.Nombre == 1) {
        LireLibelleMatiere(ensemble[1], false, texte);
    } else if (ensemble.Nombre == 2) {
        std::string second;
        LireLibelleMatiere(ensemble[1], false, texte);
        LireLibelleMatiere(ensemble[2], false, second);
        texte += ", " + second;
    } else {
        texte = "...";
    }
}

void LireCodeMetaMatiereMatiereCourante(std::string& texte) { texte = CodeMetaMatiere(M_Matieres().MetaMatiere); }

void LireCodeMetaMatiereMatiere(uint32_t matiere, std::string& texte) {
    // Emptied first, so that an unknown subject gives an empty text and not what the caller's
    // string held.
    texte.clear();
    if (!TableMatieres()) return;
    TPositionSauvee position(TableMatieres());
    if (AllerAMatieres(matiere)) texte = CodeMetaMatiere(M_Matieres().MetaMatiere);
}

void LireLibelleMetaMatiereMatiereCourante(std::string& texte) {
    texte = LibelleDeMetaMatiere(M_Matieres().MetaMatiere);
}

uint32_t LireCouleurMatiereCourante() {
    return CouleurDeMetaMatiere(M_Matieres().MetaMatiere);
}

uint32_t LireCouleurMatiere(uint32_t matiere) {
    // The unit pointer is tested before TableMatieres(), which would dereference it; a colour can
    // thus be asked for before the unit is built or after it is gone.
    if (matiere == 0 || !Unite_Matieres || !TableMatieres()) return kCouleurMatiereSansMetaMatiere;
    TPositionSauvee position(TableMatieres());
    return AllerAMatieres(matiere) ? LireCouleurMatiereCourante() : kCouleurMatiereSansMetaMatiere;
}

std::string LireCodeMatiere(uint32_t matiere) {
    if (!Unite_Matieres || !TableMatieres()) return std::string();
    TPositionSauvee position(TableMatieres());
    return AllerAMatieres(matiere) ? M_Matieres().Code.Texte() : std::string();
}

std::string LireLibelleMatiere(uint32_t matiere) {
    if (!Unite_Matieres || !TableMatieres()) return std::string();
    TPositionSauvee position(TableMatieres());
    return AllerAMatieres(matiere) ? M_Matieres().Libelle.Texte() : std::string();
}

uint32_t LireMetaMatiereDeMatiere(uint32_t matiere) {
    if (!Unite_Matieres || !TableMatieres()) return 0;
    TPositionSauvee position(TableMatieres());
    return AllerAMatieres(matiere) ? M_Matieres().MetaMatiere : 0;
}

bool MatiereAvecMetaMatiere(uint32_t metaMatiere) {
    return Unite_Matieres && TableMatieres() && metaMatiere != 0 &&
           MetaMatiereParcourirMatieres(metaMatiere, [](void*) { return true; }, nullptr);
}

// The test is on the name of the reference subject, not on the subject's own code or label. "LV1",
// "LV2" and "LV3" are also the texts NormaliserLibelleMatiere produces.
bool MatiereEstLangueVivante1(uint32_t matiere) { return EstCodeLangue(matiere, "LV1"); }
bool MatiereEstLangueVivante2(uint32_t matiere) { return EstCodeLangue(matiere, "LV2"); }
bool MatiereEstLangueVivante3(uint32_t matiere) { return EstCodeLangue(matiere, "LV3"); }
namespace {
bool EstCodeLangueVivante(const std::string& code) {
    return code == "LV1" || code == "LV2" || code == "LV3";
}
} // namespace

bool MatiereEstLangueVivante(uint32_t matiere) {
    std::string code;
    LireCodeMetaMatiereMatiere(matiere, code);
    return EstCodeLangueVivante(code);
}

bool MatiereCouranteEstLangueVivante() {
    std::string code;
    LireCodeMetaMatiereMatiereCourante(code);
    return EstCodeLangueVivante(code);
}

// ---------------------------------------------------------------- changes

bool ModifierCodeMatiere(const std::string& code) {
    // The value is built as a ShortString of the field's own size because ModifierChamp receives
    // raw bytes and an offset. The type must follow that of Matiere::Code.
    ShortString<16> valeur;
    valeur.Affecter(code);
    const bool ok = Unite_Matieres->ModifierChamp(CM_MODIFIER_CODE_MATIERE, offsetof(Matiere, Code), &valeur, sizeof valeur);
    // After a refusal the current record is reached again, so that the buffer does not go on
    // showing the refused value.
    if (!ok) StockageAllerAuRecord(TableMatieres(), NumeroMatieres());
    return ok;
}

bool ModifierLibelleMatiere(const std::string& libelle) {
    ShortString<30> valeur;
    valeur.Affecter(libelle);
    const bool ok = Unite_Matieres->ModifierChamp(CM_MODIFIER_LIBELLE_MATIERE, offsetof(Matiere, Libelle), &valeur, sizeof valeur);
    if (!ok) StockageAllerAuRecord(TableMatieres(), NumeroMatieres());
    return ok;
}

TVL_DEFINIR_CLASSE(TOrdreModifierLibelleLongMatiere, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierLibelleLongMatiere>)

TOrdreModifierLibelleLongMatiere::TOrdreModifierLibelleLongMatiere(uint32_t identMatiere, const std::string& libelleLong) {
    // Parameter 0 is the ident and 1 the text. Executer reads them by these positions, and
    // kParametres in InitialiserMatieres declares them in the same order.
    SetCardinal(0, identMatiere);
    SetString(1, libelleLong);
}

TErreur* TOrdreModifierLibelleLongMatiere::Executer() {
    TCrochetTable crochet;
    // The subject is searched by ident, so the order does not depend on the record that was
    // current when it was made.
    if (!MatieresTrouverParIdent(GetCardinal(0))) return new TErreur("Impossible de modifier un article inexistant ");
    std::string libelle;
    GetString(1, libelle);
    M_Matieres().LibelleLong.Affecter(libelle);
    StockageModifierRecord(TableMatieres());
    if (StockageStatut != 0) return new TErreur("Affectation Matiere impossible");
    // Signalled only after the write has succeeded, with the key of the record just changed.
    ReseauTables.Signaler(kOperationModification, Unite_Matieres->IndexRegistre(), static_cast<uint32_t>(M_Matieres().CleFichier));
    FichierBaseDonnees.MarquerBaseModifiee();
    return nullptr;
}

bool ModifierLibelleLongMatiere(const std::string& libelleLong) {
    std::unique_ptr<TOrdreModifierLibelleLongMatiere> ordre(
        new TOrdreModifierLibelleLongMatiere(M_Matieres().Ident, libelleLong.substr(0, 65)));
    // The error returned belongs to the caller; the unique_ptr frees it, and a null pointer means
    // success.
    std::unique_ptr<TErreur> erreur(ordre->Traiter(nullptr));
    return erreur == nullptr;
}

// Writes the field alone. ModifierMetaMatiereMatiere is the one that also announces the change
// with its old and new values.
bool EcrireMetaMatiereMatiere(uint32_t metaMatiere) {
    if (!MetaMatiereValide(metaMatiere)) return false;
    return Unite_Matieres->ModifierChamp(CM_ECRIRE_METAMATIERE_MATIERE, offsetof(Matiere, MetaMatiere), &metaMatiere, 4);
}

void ModifierMetaMatiereMatiere(uint32_t metaMatiere) {
    // Read before the write, since the buffer then holds the new value and the announcement needs
    // both.
    const uint32_t ancienne = M_Matieres().MetaMatiere;
    if (ancienne == metaMatiere) return;
    TCommandeEnCours cmd(CM_AFFECTER_METAMATIERE_MATIERE);
    if (!MetaMatiereValide(metaMatiere)) return;
    TCrochetTable crochet;
    if (!EcrireMetaMatiereMatiere(metaMatiere)) return;
    Unite_Matieres->AnnoncerModification(NumeroMatieres(), {ChampModifie::MetaMatiere, 0, ancienne, metaMatiere});
}

void ModifierMetaMatiereMatieresDuTableau(LongSet& ensemble, uint32_t metaMatiere) {
    if (ensemble.Nombre == 0) return;
    TCommandeEnCours cmd(CM_MODIFIER_METAMATIERE_MATIERES_DU_TABLEAU);
    TPositionSauvee position(TableMatieres());
    if (!MetaMatiereValide(metaMatiere)) return;
    TCrochetTable crochet;
    TraiterEnsemble(ensemble, [metaMatiere](uint32_t matiere) {
        // A subject that can no longer be reached answers false; the others answer true, even when
        // they already had this reference subject.
        if (!AllerAMatieres(matiere)) return false;
        ModifierMetaMatiereMatiere(metaMatiere);
        return true;
    });
}

// Changes the current subject's mark without a command, a network signal or marking the base as
// modified. MatieresExtraire does that last step itself after its loop.
bool ModifierExtraiteMatiere(bool extraite) {
    M_Matieres().Extraite = extraite ? 1 : 0;
    const uint32_t numero = NumeroMatieres();
    StockageModifierRecord(TableMatieres());
    if (StockageStatut == 0) return true;
    StockageAllerAuRecord(TableMatieres(), numero);
    return false;
}

bool ModifierExtraiteMatiereParHandle(uint32_t matiere, bool extraite) {
    if (!TableMatieres()) return false;
    TPositionSauvee position(TableMatieres());
    return AllerAMatieres(matiere) && ModifierExtraiteMatiere(extraite);
}

void MatieresExtraire(bool extraire) {
    if (!TableMatieres()) return;
    {
        TPositionSauvee position(TableMatieres());
        // The search starts at the subjects whose mark is the opposite of the one wanted, so those
        // already right are not written again.
        M_Matieres().Extraite = extraire ? 0 : 1;
        M_Matieres().Code.Affecter("");
        M_Matieres().Libelle.Affecter("");
        StockageChercherCle(TableMatieres(), kIndexExtraite);
        bool ok = StockageStatut > 0;
        // The default subject has the smallest code and label of its group, so it can only be met
        // first; it is passed over and keeps its mark.
        if (ok && M_Matieres().Libelle.Longueur == 0 && M_Matieres().Code.Longueur == 0) ok = StockageAllerAuSuivant(TableMatieres(), kIndexExtraite);
        while (ok && (M_Matieres().Extraite != 0) != extraire) {
            const uint32_t courant = NumeroMatieres();
            const bool suivant = StockageAllerAuSuivant(TableMatieres(), kIndexExtraite);
            // Changing Extraite moves the subject to the other group of the index being walked.
            // The next subject is therefore noted beforehand; going on from the changed one would
            // continue in the wrong group.
            const uint32_t numeroSuivant = suivant ? NumeroMatieres() : 0;
            StockageAllerAuRecord(TableMatieres(), courant);
            ModifierExtraiteMatiere(extraire);
            ok = suivant && StockageAllerAuRecord(TableMatieres(), numeroSuivant);
        }
    }
    FichierBaseDonnees.MarquerBaseModifiee();
}

void MatieresExtraireTout() { MatieresExtraire(true); }
void MatieresDesextraireTout() { MatieresExtraire(false); }

void MatieresExtraireSansService() {
    ParcourirNumeros(TableMatieres(), [] {
        const bool avecService = MatiereAServices(NumeroMatieres());
        ModifierExtraiteMatiere(!avecService);
        return false;
    });
}

void MatieresListeSelection(bool extraite) {
    for (uint32_t m : PersonnesDonnees.ListeAffichee()) ModifierExtraiteMatiereParHandle(m, extraite);
}

void MatieresExtraireSelection() {
    // The former extraction is dropped first, so the listed subjects replace it instead of adding
    // to it.
    MatieresExtraire(false);
    MatieresListeSelection(true);
}

void MatieresDesextraireSelection() { MatieresListeSelection(false); }

void MatiereDonnerUtilisations(uint8_t& u) {
    u = 0;
    // The number is taken before the queries on other tables, which may move the current subject.
    const uint32_t matiere = NumeroMatieres();
    TPositionSauvee position(TableMatieres());
    if (MatiereAServices(matiere)) u |= kMatiereDansServices;
    if (MatiereASousMatiereAvecServices(matiere)) u |= kMatiereDansSousServices;
    // The last three flags exclude one another: options of the current year hide those of the
    // previous year, which hide the history. The two service flags add up freely.
    if (MatiereAOptions(matiere, 1)) u |= kMatiereDansOptions;
    else if (MatiereAOptions(matiere, 0)) u |= kMatiereDansOptionsAnneePrecedente;
    else if (ResultatsDonnees.MatiereAHistorique(matiere)) u |= kMatiereDansHistorique;
}

uint8_t MatiereDonnerUtilisationsParHandle(uint32_t matiere) {
    uint8_t u = 0;
    if (!TableMatieres()) return 0;
    TPositionSauvee position(TableMatieres());
    if (AllerAMatieres(matiere)) MatiereDonnerUtilisations(u);
    return u;
}

// ---------------------------------------------------------------- deletion

void SupprimerMatiere() {
    // The default subject is left in place without any message.
    if (MatiereEstParDefaut()) return;
    Unite_Matieres->Supprimer(CM_SUPPRIMER_MATIERE);
    // Saved after the deletion, so that the purge of reference subjects does not disturb the
    // position the deletion left.
    TPositionSauvee position(TableMatieres());
    MetaMatieresPurger();
}

// True means that the subject was reached, not that it was deleted: the default subject also gives
// true.
bool SupprimerMatiereParHandle(uint32_t matiere) {
    if (!TableMatieres()) return false;
    TPositionSauvee position(TableMatieres());
    if (!AllerAMatieres(matiere)) return false;
    SupprimerMatiere();
    return true;
}

void SupprimerMatieresDuTableau(LongSet& ensemble) {
    if (ensemble.Nombre == 0) return;
    TPositionSauvee position(TableMatieres());
    TCommandeEnCours cmd(CM_SUPPRIMER_MATIERE_DU_TABLEAU);
    TCrochetTable crochet;
    // Here true means the subject was not reached, hence the negation.
    TraiterEnsemble(ensemble, [](uint32_t matiere) { return !SupprimerMatiereParHandle(matiere); });
}

namespace {
// One clause of the several-subjects explanation.
std::string Clause(uint32_t nombre, uint32_t total, const char* toutes, const char* une, const char* plusieurs) {
    // When the whole selection is concerned the text stands alone; otherwise the number comes
    // first, with the singular text for 1.
    if (nombre == total) return T_Matieres(toutes);
    return std::to_string(nombre) + " " + T_Matieres(nombre == 1 ? une : plusieurs);
}
} // namespace

// Returns true only when the user has confirmed; the set then holds the subjects that were kept.
// Otherwise the set is unchanged.
bool SupprimerMatieresSelection(LongSet& ensemble) {
    if (ensemble.Nombre == 0) return false;
    LongSet p{}, q{}, r{};
    LongSetInitialiser(p);
    LongSetInitialiser(q);
    LongSetInitialiser(r);
    uint8_t a = 0;
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i) {
        const uint32_t matiere = ensemble[i];
        const uint8_t u = MatiereDonnerUtilisationsParHandle(matiere);
        // One subject can enter several of the three sets: p for services, q for sub-subject
        // services, r for options. Use in the history alone puts it in none and does not hold back
        // its deletion.
        if (u & kMatiereDansServices) LongSetAjouter(matiere, p);
        if (u & kMatiereDansSousServices) LongSetAjouter(matiere, q);
        if (u & (kMatiereDansOptions | kMatiereDansOptionsAnneePrecedente)) LongSetAjouter(matiere, r);
        a = u;
    }
    const uint32_t total = ensemble.Nombre;
    const bool une = total == 1;
    std::string texte;
    bool question = true, toutesSupprimees = false;
    if (p.Nombre == 0 && q.Nombre == 0 && r.Nombre != 0) {
        texte = T_Matieres(une ? "TvlMatiereUtilisee" : "TvlMatiereCertainesUtilisees") + " ";
        if (a & kMatiereDansOptions) texte += "\r\n";
        texte += T_Matieres("TvlMatiereDansLesOptions");
        if (!(a & kMatiereDansOptions)) texte += " " + T_Matieres("TvlMatiereDeLAnneePrec");
        texte += " !\r" + T_Matieres("TvlMatiereVoulezVousSupprimer") + "\r" + T_Matieres("TvlMatiereLaSelection");
        // Options alone do not forbid deletion: after a yes the whole selection goes, including
        // the subjects in r.
        toutesSupprimees = true;
    } else if (p.Nombre != 0 || q.Nombre != 0) {
        if (une) {
            texte = T_Matieres("TvlMatiereCetteMatiereNePeutEtreSupprimeeCar") + " \r";
            bool mention = false;
            if (p.Nombre) {
                texte += T_Matieres("TvlMatiereutiliseeDansLesServices");
                mention = true;
            }
            if (q.Nombre) {
                texte += mention ? ", " + T_Matieres("TvlMatiereutiliseeDansLesSousServices") : T_Matieres("TvlMatiereUtiliseeDansSousServices");
                mention = true;
            }
            if (r.Nombre) texte += mention ? ", " + T_Matieres("TvlMatiereUtiliseeDansLesOptions") : T_Matieres("TvlMatiereUtiliseeDansLesOptionsEleve");
            texte += ".";
            // A single subject used in a service cannot be deleted, so the text is shown with an
            // OK button and no question.
            question = false;
        } else {
            texte = T_Matieres("TvlMatieresNePeuventEtreSupprimeesCar") + "\r\n";
            std::vector<std::string> clauses;
            if (p.Nombre)
                clauses.push_back(Clause(p.Nombre, total, "TvlMatiereToutesUtiliseesDansServices",
                                         "TvlMatiereDEntreEllesUtiliseesDansServices",
                                         "TvlMatiereDEntreEllesSontUtiliseesDansServices"));
            if (q.Nombre)
                clauses.push_back(Clause(q.Nombre, total, "TvlMatiereToutesUtiliseesDansSousServices",
                                         "TvlMatiereDEntreEllesUtiliseesDansSousServices",
                                         "TvlMatiereDEntreEllesSontUtiliseesDansSousServices"));
            if (r.Nombre)
                clauses.push_back(Clause(r.Nombre, total, "TvlMatiereToutesUtiliseesDansOptions",
                                         "TvlMatiereDEntreEllesUtiliseesDansOptions",
                                         "TvlMatiereDEntreEllesSontUtiliseesDansOptions"));
            // With 5 subjects, 2 in services and 1 in options, this gives a clause for 2 and a
            // clause for 1, separated by a comma and a line break.
            for (size_t i = 0; i < clauses.size(); ++i) texte += (i ? ",\r\n" : "") + clauses[i];
            // The offer to delete the others is added only when no single use covers the whole
            // selection.
            if (p.Nombre < total && q.Nombre < total && r.Nombre < total) texte += ".\r\n" + T_Matieres("TvlMatiereSupprimerLesAutres");
        }
    } else {
        texte = T_Matieres("TvlMatiereConfirmerSuppressionSelection");
    }
    bool resultat = false;
    if (!question) {
        AfficherMatieres(texte, kMessageInformation, kBoutonOK);
    } else if (AfficherMatieres(texte, kMessageConfirmation, kBoutonOui | kBoutonNon) == kOuiMatieres) {
        LongSet aSupprimer{}, gardees{};
        LongSetInitialiser(aSupprimer);
        LongSetInitialiser(gardees);
        for (uint32_t i = 1; i <= total; ++i) {
            const uint32_t matiere = ensemble[i];
            uint32_t pos;
            const bool utilisee = LongSetChercher(matiere, p, pos) || LongSetChercher(matiere, q, pos) || LongSetChercher(matiere, r, pos);
            // Used subjects are kept unless the options-only case allowed everything. If 2 of 5
            // are used in services, 3 are deleted and 2 stay.
            LongSetAjouter(matiere, toutesSupprimees || !utilisee ? aSupprimer : gardees);
        }
        SupprimerMatieresDuTableau(aSupprimer);
        // Rebuilt from the subjects kept, after the deletion has worked on its own set.
        LongSetVider(ensemble);
        for (uint32_t i = 1; i <= gardees.Nombre; ++i) LongSetAjouter(gardees[i], ensemble);
        LongSetLiberer(aSupprimer);
        LongSetLiberer(gardees);
        resultat = true;
    }
    // These sets are freed by hand. A new early return after their initialisation would have to
    // free them too.
    LongSetLiberer(p);
    LongSetLiberer(q);
    LongSetLiberer(r);
    return resultat;
}

// ---------------------------------------------------------------- unit

void InitialiserMatieres() {
    // The unit comes first: the next line reads its description.
    ConstruireUnite(Unite_Matieres, DescriptionMatieres());
    AnnoncerSesCreationsSoiMeme(Unite_Matieres->Description().Tag);
    MetaMatieresMatieres = VoisineParTag(".MTM");
    // Names and types follow the order of SetCardinal(0) and SetString(1) in the order's
    // constructor.
    static constexpr TParametreOrdre kParametres[] = {{"IdentMatiere", "CARDINAL", tkInteger},
                                                      {"LibelleLong", "STRING", tkString}};
    DeclarerParametresOrdre(TOrdreModifierLibelleLongMatiere::Classe(), kParametres);
}

// Afterwards the functions that test Unite_Matieres first, such as LireCouleurMatiere, still
// answer with a neutral value; the others need the unit to be built again.
void FinaliserMatieres() {
    // The hooks the other tables installed here go back to their safe state.
    Unite_Matieres.reset();
}

} // namespace tvl
