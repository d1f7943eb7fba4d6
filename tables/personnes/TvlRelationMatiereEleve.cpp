/*
 * Stores pupils' subject options as fixed-size records, with the indexes that order them and the
 * operations that insert, shift, delete and walk them. Searches fill key fields in the table's
 * shared current record and then ask an index, so they overwrite that buffer; functions that must
 * leave the caller's record in place hold a TPositionSauvee. Subjects and pupils are identifiers
 * on disk and record numbers in memory, converted through two neighbour tables set by
 * InitialiserRelationsMatiereEleve. That initialiser also subscribes to subject deletions, and
 * FinaliserRelationsMatiereEleve ends the subscription before it releases the table.
 */
#include "tables/personnes/TvlRelationMatiereEleve.h"

#include <memory>
#include <vector>

#include "foundation/Erreurs.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TVerificateurRelationsMatiereEleve, TVerificateurNetQa)

namespace {

constexpr int kNumeroTableRelationMatiereEleve = 40;
// Indexes 2 and 3 both begin with year and pupil and differ in their last part, subject or rank;
// index 4 begins with the subject. Number 5 is the file-key index named in the description, and
// DefinirIndexRelationMatiereEleve does not define it.
constexpr uint32_t kIndexMatiereRelationMatiereEleve = 2, kIndexRang = 3, kIndexParMatiere = 4, kIndexCleRelationMatiereEleve = 5;

std::unique_ptr<TUniteTable> UniteRelationMatiereEleve;
std::unique_ptr<TVerificateurRelationsMatiereEleve> VerificateurRelationMatiereEleve;
TableVoisine MatieresRelationMatiereEleve_, ElevesRelationMatiereEleve_;

void DeclarerRelationMatiereEleve(int32_t indexRegistre) {
    // The old verifier is destroyed first; assigning straight over it would build the new one
    // while the old one still lived.
    VerificateurRelationMatiereEleve.reset();
    VerificateurRelationMatiereEleve = std::make_unique<TVerificateurRelationsMatiereEleve>(indexRegistre);
}

TTableStockage* T_RelationMatiereEleve() { return UniteRelationMatiereEleve ? UniteRelationMatiereEleve->Table() : nullptr; }
RelationMatiereEleve& C_RelationMatiereEleve() { return RelationMatiereEleveCourante(); }
uint32_t EleveCourantRelationMatiereEleve_() { return UniteEleves().Table() ? StockageNumeroRecordCourant(UniteEleves().Table()) : 0; }

// The disk record has 20 bytes: identifier at 0, year at 4, three reserved bytes, then subject,
// pupil and rank at 8, 12 and 16. The memory struct is 4 bytes longer because CleFichier leads it,
// and that field is not set here.
bool DecoderRelationMatiereEleve(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationMatiereEleve*>(m);
    r.Ident = LireU32(d);
    r.Annee = d[4];
    std::memcpy(r.Reserve, d + 5, 3);
    r.Matiere = NumeroDepuisIdentLu(MatieresRelationMatiereEleve_, LireU32(d + 8));
    r.Eleve = NumeroDepuisIdentLu(ElevesRelationMatiereEleve_, LireU32(d + 12));
    r.Rang = static_cast<int32_t>(LireU32(d + 16));
    return true;
}
// Must mirror the decoder offset by offset. The reserved bytes are written back as they were read.
void CoderRelationMatiereEleve(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationMatiereEleve*>(m);
    EcrireU32(r.Ident, d);
    d[4] = r.Annee;
    std::memcpy(d + 5, r.Reserve, 3);
    EcrireU32(IdentPourDisque(MatieresRelationMatiereEleve_, r.Matiere), d + 8);
    EcrireU32(IdentPourDisque(ElevesRelationMatiereEleve_, r.Eleve), d + 12);
    EcrireU32(static_cast<uint32_t>(r.Rang), d + 16);
}

void DefinirIndexRelationMatiereEleve(TTableStockage* t) {
    // The key parts are bound to the addresses of fields in the current record, so a search uses
    // whatever was last written there. Width and comparer must fit the field: 1 byte for the year,
    // 4 for the numbers and the rank.
    const auto& b = EnregistrementCourant<RelationMatiereEleve>(t);
    StockageDefinirIndex(t, kIndexMatiereRelationMatiereEleve, 3, true);
    StockageDefinirPartieCle(t, kIndexMatiereRelationMatiereEleve, 1, &b.Annee, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexMatiereRelationMatiereEleve, 2, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexMatiereRelationMatiereEleve, 3, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexRang, 3, true);
    StockageDefinirPartieCle(t, kIndexRang, 1, &b.Annee, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexRang, 2, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexRang, 3, &b.Rang, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexParMatiere, 4, false);
    StockageDefinirPartieCle(t, kIndexParMatiere, 1, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexParMatiere, 2, &b.Annee, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexParMatiere, 3, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexParMatiere, 4, &b.Rang, 4, ComparerCardinal);
}

// A merge brings no option.
void InsererLuRelationMatiereEleve(void* memoire, uint32_t) {
    if (ModeTransfert) return;
    std::memcpy(&C_RelationMatiereEleve(), memoire, sizeof(RelationMatiereEleve));
    StockageAjouterRecord(T_RelationMatiereEleve());
    VerifierChargementBase(".RME");
}

// Writes the three key fields into the current record and leaves its other fields as they were. On
// success the option found is the current record, which CreerRelationMatiereEleve relies on.
bool ChercherRang(uint8_t annee, uint32_t eleve, int32_t rang) {
    C_RelationMatiereEleve().Annee = annee;
    C_RelationMatiereEleve().Eleve = eleve;
    C_RelationMatiereEleve().Rang = rang;
    return UniteRelationMatiereEleve->Chercher(kIndexRang);
}

// The options of a pupil and year in rank order.
std::vector<uint32_t> ListeRelationMatiereEleve(uint32_t eleve, uint8_t annee) {
    // The result is a snapshot of record numbers, so callers may delete or change options while
    // they go through it without disturbing an index walk.
    std::vector<uint32_t> v;
    if (!T_RelationMatiereEleve()) return v;
    TPositionSauvee position(T_RelationMatiereEleve());
    // Ranks start at 1, so rank 0 aims just before the first option and the exact match is not
    // needed: the loop looks at the status instead. It checks pupil and year itself, since the
    // position reached may belong to somebody else.
    ChercherRang(annee, eleve, 0);
    for (bool ok = StockageStatut > 0; ok && C_RelationMatiereEleve().Eleve == eleve && C_RelationMatiereEleve().Annee == annee; ok = StockageAllerAuSuivant(T_RelationMatiereEleve(), kIndexRang))
        v.push_back(StockageNumeroRecordCourant(T_RelationMatiereEleve()));
    return v;
}

} // namespace

DescriptionTable DescriptionRelationsMatiereEleve() {
    DescriptionTable d;
    DecrireEnregistrement<RelationMatiereEleve>(d);
    d.Tag = ".RME";
    d.NumeroTable = kNumeroTableRelationMatiereEleve;
    d.EmplacementCompteur = 37;
    d.OctetCommande = 0x2C;
    d.TailleDisque = kTailleRelationMatiereEleve;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleRelationMatiereEleve, DecoderRelationMatiereEleve}};
    d.Coder = CoderRelationMatiereEleve;
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndexRelationMatiereEleve;
    d.IndexCleFichier = kIndexCleRelationMatiereEleve;
    d.InsererLu = InsererLuRelationMatiereEleve;
    d.ApresDeclaration = DeclarerRelationMatiereEleve;
    return d;
}

TVerificateurRelationsMatiereEleve* VerificateurRelationsMatiereEleve() { return VerificateurRelationMatiereEleve.get(); }

bool TVerificateurRelationsMatiereEleve::VerifierArticle(TErreur*& erreur) {
    const auto perte = [&](const char* message) {
        // The record is copied because the text is composed from it before
        // SupprimerRelationMatiereEleve removes the original.
        const RelationMatiereEleve r = C_RelationMatiereEleve();
        std::string eleve, matiere, annee;
        LireNomPrenomEleve(r.Eleve, eleve);
        SurEnregistrement(UniteMatieres(), r.Matiere, [&] { matiere = MatiereCourante().Libelle.Texte(); });
        LibelleAnneeRelationMatiereEleve(r.Annee, annee);
        const std::string description = "Ident = " + std::to_string(r.Ident) + ";" + "Eleve = " + eleve + ";" +
                                        "Matiere = " + matiere + ";" + "Ann\xE9" "e = " + annee + ";" +
                                        "Ordre = " + std::to_string(r.Rang) + ";";
        // An error already present keeps its own message and just gains the detail as a child. The
        // object is handed over through the reference.
        if (!erreur) erreur = new TErreur(message);
        (new TErreur(description))->RattacherA(erreur);
        SupprimerRelationMatiereEleve();
        return false;
    };
    // The subject is tested first, so an option that lost both references is reported for its
    // subject alone and deleted once.
    if (!MatiereExiste(C_RelationMatiereEleve().Matiere)) return perte("V\xE9rification RelationMatiereEleve : Perte de la r\xE9" "f\xE9rence mati\xE8re");
    if (!EleveExiste(C_RelationMatiereEleve().Eleve)) return perte("V\xE9rification RelationMatiereEleve : perte de la r\xE9" "f\xE9rence \xE9l\xE8ve");
    return true;
}

TVL_DEFINIR_UNITE(RelationMatiereEleve, RelationsMatiereEleve, RelationMatiereEleveCourante, *UniteRelationMatiereEleve)
uint32_t RelationsMatiereEleveTailleDisque(uint32_t nombre) { return nombre * kTailleRelationMatiereEleve; }

bool CreerRelationMatiereEleve(uint32_t matiere, uint32_t eleve, int32_t rang, bool garder, uint8_t annee) {
    if (!T_RelationMatiereEleve()) return false;
    TCommandeEnCours cmd(CM_CREER_RELATION_MATIERE_ELEVE);
    TPositionSauvee pm(UniteMatieres().Table()), pe(UniteEleves().Table());
    TCrochetTable crochet;
    // Both numbers are checked before anything is emptied or shifted, so an unknown subject or
    // pupil leaves the list as it was.
    if (!EnregistrementExiste(UniteMatieres(), matiere) || !EnregistrementExiste(UniteEleves(), eleve)) return false;
    if (rang == 1 && !garder) {
        TPositionSauvee p(T_RelationMatiereEleve());
        for (uint32_t n : ListeRelationMatiereEleve(eleve, annee))
            if (StockageAllerAuRecord(T_RelationMatiereEleve(), n)) SupprimerRelationMatiereEleve();
    }
    // Each option from the rank on takes the subject of the one before it.
    while (ChercherRang(annee, eleve, rang)) {
        // The displaced subject is read before the change overwrites it. With subjects 7 and 9 at
        // ranks 1 and 2 and 5 inserted at rank 1, rank 1 takes 5, rank 2 takes 7, the search at
        // rank 3 fails, and 9 is created there.
        const uint32_t suivante = C_RelationMatiereEleve().Matiere;
        if (!ModifierMatiereRelationMatiereEleve(matiere)) return false;
        matiere = suivante;
        ++rang;
    }
    // The loop stops at the first free rank. With ranks 1 to 12 all taken it stops at 13, so the
    // subject carried last gets no record.
    if (rang > kRangsOptions) return false;
    RelationMatiereEleve r;
    RelationsMatiereEleveInitialiserEnregistrement(r);
    r.Annee = annee;
    r.Matiere = matiere;
    r.Eleve = eleve;
    r.Rang = rang;
    return UniteRelationMatiereEleve->Creer(&r, CM_CREER_RELATION_MATIERE_ELEVE);
}

bool ModifierRelationMatiereEleve(const RelationMatiereEleve& image) {
    if (!T_RelationMatiereEleve() || StockageNumeroRecordCourant(T_RelationMatiereEleve()) == 0) return false;
    return UniteRelationMatiereEleve->Modifier(&image, CM_MODIFIER_RELATION_MATIERE_ELEVE);
}

bool ModifierMatiereRelationMatiereEleve(uint32_t matiere) {
    if (!T_RelationMatiereEleve() || StockageNumeroRecordCourant(T_RelationMatiereEleve()) == 0) return false;
    // Subject 0 passes without a lookup, which lets a caller clear the reference; another number
    // must name an existing subject.
    if (matiere != 0 && !EnregistrementExiste(UniteMatieres(), matiere)) return false;
    return UniteRelationMatiereEleve->ModifierChamp(CM_MODIFIER_NUMERO_MATIERE_RELATION_MATIERE_ELEVE, offsetof(RelationMatiereEleve, Matiere),
                                &matiere, 4);
}

void SupprimerRelationMatiereEleve() {
    // Acts on the current record and does nothing without one, so callers move to the option
    // first.
    if (T_RelationMatiereEleve() && StockageNumeroRecordCourant(T_RelationMatiereEleve()) != 0) UniteRelationMatiereEleve->Supprimer(CM_SUPPRIMER_RELATION_MATIERE_ELEVE);
}

void SupprimerOptionEleve(uint32_t matiere, uint32_t eleve, uint8_t annee) {
    if (!T_RelationMatiereEleve()) return;
    C_RelationMatiereEleve().Annee = annee;
    C_RelationMatiereEleve().Eleve = eleve;
    C_RelationMatiereEleve().Matiere = matiere;
    if (UniteRelationMatiereEleve->Chercher(kIndexMatiereRelationMatiereEleve)) SupprimerRelationMatiereEleve();
}

void SupprimerOptionsEleve(uint8_t annee) {
    if (!T_RelationMatiereEleve()) return;
    TPositionSauvee position(T_RelationMatiereEleve());
    for (uint32_t n : ListeRelationMatiereEleve(EleveCourantRelationMatiereEleve_(), annee))
        if (StockageAllerAuRecord(T_RelationMatiereEleve(), n)) SupprimerRelationMatiereEleve();
}

void RelationMatiereEleveVersAnneePrecedente() {
    if (!T_RelationMatiereEleve() || StockageNumeroRecordCourant(T_RelationMatiereEleve()) == 0) return;
    // This moves the option itself to year 0, whereas
    // RelationMatiereEleveCopierVersAnneePrecedente leaves it in place and creates a second one.
    RelationMatiereEleve image = C_RelationMatiereEleve();
    image.Annee = 0;
    ModifierRelationMatiereEleve(image);
}

void RelationMatiereEleveCopierVersAnneePrecedente() {
    if (!T_RelationMatiereEleve() || StockageNumeroRecordCourant(T_RelationMatiereEleve()) == 0) return;
    // Taken by value because the creation searches through the same current record. `garder` is
    // false, so copying rank 1 first empties the previous year's list; copying ranks 1, 2, 3 in
    // that order therefore rebuilds it.
    const RelationMatiereEleve r = C_RelationMatiereEleve();
    CreerRelationMatiereEleve(r.Matiere, r.Eleve, r.Rang, false, 0);
}

bool RelationsMatiereEleveTrouverParRang(int32_t rang, uint32_t eleve) { return T_RelationMatiereEleve() && ChercherRang(1, eleve, rang); }

bool RelationsMatiereEleveTrouver(int32_t rang, uint32_t matiere, uint32_t eleve, uint8_t annee) {
    if (!T_RelationMatiereEleve()) return false;
    C_RelationMatiereEleve().Matiere = matiere;
    C_RelationMatiereEleve().Annee = annee;
    C_RelationMatiereEleve().Eleve = eleve;
    C_RelationMatiereEleve().Rang = rang;
    return UniteRelationMatiereEleve->Chercher(kIndexParMatiere);
}

bool RelationsMatiereEleveParcourir(RappelOptions rappel, void* donnees) { return ParcourirIndex(*UniteRelationMatiereEleve, 0, rappel, donnees); }

bool ParcourirMatieresDeEleve(RappelOptions rappel, void* donnees, uint8_t annee) {
    TTableStockage* tm = UniteMatieres().Table();
    if (!T_RelationMatiereEleve() || !tm) return false;
    TPositionSauvee position(T_RelationMatiereEleve()), pm(tm);
    for (uint32_t n : ListeRelationMatiereEleve(EleveCourantRelationMatiereEleve_(), annee)) {
        // The list was made before the first callback, so an option deleted since then is passed
        // over. A callback that returns true ends the walk and makes the result true.
        if (!StockageAllerAuRecord(T_RelationMatiereEleve(), n)) continue;
        StockageAllerAuRecord(tm, C_RelationMatiereEleve().Matiere);
        if (rappel(donnees)) return true;
    }
    return false;
}

uint32_t EleveCompterOptions(uint8_t annee) { return static_cast<uint32_t>(ListeRelationMatiereEleve(EleveCourantRelationMatiereEleve_(), annee).size()); }

bool MatiereParcourirEleves(RappelOptions rappel, void* donnees, bool toutesAnnees, uint8_t annee) {
    TTableStockage* tm = UniteMatieres().Table();
    TTableStockage* te = UniteEleves().Table();
    if (!T_RelationMatiereEleve() || !tm || !te) return false;
    const uint32_t matiere = StockageNumeroRecordCourant(tm);
    TPositionSauvee pe(te);
    // The pupil is reached last in the condition, so the pupils table moves for matching options
    // alone, and an option whose pupil cannot be reached is skipped. The subject's number was read
    // beforehand, so a callback may move the subjects table.
    return ParcourirIndex(
        T_RelationMatiereEleve(), kIndexParMatiere, false, false, [] { return true; },
        [&] { return C_RelationMatiereEleve().Matiere == matiere && (toutesAnnees || C_RelationMatiereEleve().Annee == annee) && StockageAllerAuRecord(te, C_RelationMatiereEleve().Eleve); },
        [&] { return rappel(donnees); });
}

bool EleveAOptionMatiere(uint32_t matiere, uint32_t eleve) {
    if (!T_RelationMatiereEleve()) return false;
    TPositionSauvee position(T_RelationMatiereEleve());
    C_RelationMatiereEleve().Annee = 1;
    C_RelationMatiereEleve().Eleve = eleve;
    C_RelationMatiereEleve().Matiere = matiere;
    return UniteRelationMatiereEleve->Chercher(kIndexMatiereRelationMatiereEleve);
}

void LibelleAnneeRelationMatiereEleve(uint8_t annee, std::string& texte) {
    texte = annee == 0 ? TraduireCle("TvlConstPrecedente") : annee == 1 ? TraduireCle("TvlConstEnCours") : std::string();
}

void RelationsMatiereEleveVerifierApresChargement() {
    if (!T_RelationMatiereEleve() || !ConversionEnCours) return;
    ParcourirNumeros(T_RelationMatiereEleve(), [] {
        bool videe = C_RelationMatiereEleve().Matiere == 0 || C_RelationMatiereEleve().Eleve == 0;
        if (!videe) {
            TPositionSauvee pm(UniteMatieres().Table());
            // The empty subject is a record that exists with neither code nor label. If the
            // subject cannot be reached the option stays here, and that loss is left to
            // VerifierArticle.
            videe = StockageAllerAuRecord(UniteMatieres().Table(), C_RelationMatiereEleve().Matiere) && MatiereCourante().Code.Longueur == 0 &&
                    MatiereCourante().Libelle.Longueur == 0;
        }
        if (videe) SupprimerRelationMatiereEleve();
        return false;
    });
}

namespace {
// The options of the subject (record numbers), of the year given, or of both.
std::vector<uint32_t> OptionsDeLaMatiere(uint32_t matiere, int annee) {
    std::vector<uint32_t> options;
    if (!T_RelationMatiereEleve() || matiere == 0) return options;
    ParcourirNumeros(T_RelationMatiereEleve(), [&] {
        // `annee` is an int so that -1 can mean both years while 0 still means the previous one.
        // MatiereAOptions passes a byte, which never turns negative.
        if (C_RelationMatiereEleve().Matiere == matiere && (annee < 0 || C_RelationMatiereEleve().Annee == annee)) options.push_back(StockageNumeroRecordCourant(T_RelationMatiereEleve()));
        return false;
    });
    return options;
}
} // namespace

bool MatiereAOptions(uint32_t matiere, uint8_t annee) { return !OptionsDeLaMatiere(matiere, annee).empty(); }

void SupprimerOptionsDeLaMatiere(uint32_t matiere) {
    if (!T_RelationMatiereEleve()) return;
    TPositionSauvee position(T_RelationMatiereEleve());
    for (uint32_t option : OptionsDeLaMatiere(matiere, -1))
        if (StockageAllerAuRecord(T_RelationMatiereEleve(), option)) SupprimerRelationMatiereEleve();
}

void InitialiserRelationsMatiereEleve() {
    ConstruireUnite(UniteRelationMatiereEleve, DescriptionRelationsMatiereEleve());
    // The neighbours serve the decoder and the coder, so they must be set before a record is read
    // or written.
    MatieresRelationMatiereEleve_ = VoisineParTag(".MAT");
    ElevesRelationMatiereEleve_ = VoisineParTag(".ELE");
    EvenementsDe(".MAT").AbonnerSuppression(kAbonneOptions, SupprimerOptionsDeLaMatiere);
}

void FinaliserRelationsMatiereEleve() {
    // Unsubscribing comes first, so that a subject deleted later no longer calls into a table that
    // is gone.
    EvenementsEnregistrements.Desabonner(kAbonneOptions);
    VerificateurRelationMatiereEleve.reset();
    UniteRelationMatiereEleve.reset();
}

} // namespace tvl
