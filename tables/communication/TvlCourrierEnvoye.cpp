/*
 * Keeps the table of sent letters: its disk format, indexes, creation, changes, deletion and
 * walks. In memory a letter names its recipient and template by record number, on disk by
 * identifier, and the neighbour tables set up by InitialiserCourriersEnvoyes translate between the
 * two. Most functions work on the table's current record, so a walk or a move decides which letter
 * the next change or deletion touches. Subscriptions to the deletions of recipients remove their
 * letters or leave them addressed to nobody. A letter to a pupil can also be entered as a
 * communication in the pupil's file.
 */
#include "tables/communication/TvlCourrierEnvoye.h"

#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetBases.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EtatBase.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlCommunication.h"

namespace tvl {

namespace {

constexpr int kNumeroTableCourrierEnvoye = 96;
constexpr int kEmplacementCompteurCourrierEnvoye = 57;
// Index 3 orders by kind and recipient, index 4 by kind and date. The walks below seek by these
// numbers, and the table's description must declare enough indexes to hold them.
constexpr uint32_t kIndexCleCourrierEnvoye = 2, kIndexDestinataireCourrierEnvoye = 3, kIndexDateCourrierEnvoye = 4;
// The subscriptions are made and cancelled under this same name.
const char* const kAbonneCourriersEnvoyes = "CourriersEnvoyes";

// Null before InitialiserCourriersEnvoyes and after FinaliserCourriersEnvoyes. T_CourrierEnvoye
// turns that into a null table, while C_CourrierEnvoye dereferences it unchecked, so the table has
// to be tested first.
std::unique_ptr<TUniteTable> UniteCourrierEnvoye;
// The recipients' tables by kind, and the templates'.
TableVoisine DestinatairesCourrier_[6];
TableVoisine LettresCourrier_;

TTableStockage* T_CourrierEnvoye() { return UniteCourrierEnvoye ? UniteCourrierEnvoye->Table() : nullptr; }
CourrierEnvoye& C_CourrierEnvoye() { return Courant<CourrierEnvoye>(*UniteCourrierEnvoye); }

const TableVoisine* TableDestinataireCourrier(uint8_t genre) {
    // The high bit is ignored here: a kind stored as 0x81 finds the same table as 0x01. A kind
    // beyond the last gives no table, which keeps the index within the six entries.
    genre &= 0x7F;
    return genre <= kCourrierIPR ? &DestinatairesCourrier_[genre] : nullptr;
}

bool DecoderCourrierEnvoye(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<CourrierEnvoye*>(m);
    r.Ident = LireU32(d + 4);
    // The kind is read before the recipient, because it decides in which table the recipient's
    // identifier is looked up. It is kept whole, high bit included; an unknown kind gives
    // recipient 0.
    r.Genre = d[8];
    const TableVoisine* destinataires = TableDestinataireCourrier(r.Genre);
    r.Destinataire = destinataires ? NumeroDepuisIdentLu(*destinataires, LireU32(d + 12)) : 0;
    r.Date = LireDouble(d + 16);
    r.LettreType = NumeroDepuisIdentLu(LettresCourrier_, LireU32(d + 24));
    r.Titre.Lire(d + 28);
    r.NomFichier.Lire(d + 79);
    // a value no writer gives reads as the earlier layout's paper
    r.Voie = d[92] <= kVoiePapierEtCourriel ? d[92] : uint8_t(kVoiePapier);
    return true;
}

// The reverse of DecoderCourrierEnvoye: an offset changed in one must change in the other. The
// block is zeroed first, so bytes between the fields never carry leftovers of memory to the disk.
void CoderCourrierEnvoye(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const CourrierEnvoye*>(m);
    std::memset(d, 0, kTailleCourrierEnvoye);
    EcrireU32(r.Ident, d + 4);
    d[8] = r.Genre;
    const TableVoisine* destinataires = TableDestinataireCourrier(r.Genre);
    EcrireU32(destinataires ? IdentPourDisque(*destinataires, r.Destinataire) : 0, d + 12);
    EcrireDouble(r.Date, d + 16);
    EcrireU32(IdentPourDisque(LettresCourrier_, r.LettreType), d + 24);
    r.Titre.Ecrire(d + 28);
    r.NomFichier.Ecrire(d + 79);
    // only a way the readers know: anything else is written as the earlier layout's paper
    d[92] = r.Voie <= kVoiePapierEtCourriel ? r.Voie : uint8_t(kVoiePapier);
}

// The key parts are addresses inside the current record. This is why a search begins by writing
// the wanted kind and recipient, or kind and date, into that record. The kind comes first in both
// keys, so the letters of one kind lie together.
void DefinirIndexCourrierEnvoye(TTableStockage* t) {
    const auto& b = EnregistrementCourant<CourrierEnvoye>(t);
    StockageDefinirIndex(t, kIndexDestinataireCourrierEnvoye, 2, false);
    StockageDefinirPartieCle(t, kIndexDestinataireCourrierEnvoye, 1, &b.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexDestinataireCourrierEnvoye, 2, &b.Destinataire, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexDateCourrierEnvoye, 2, false);
    StockageDefinirPartieCle(t, kIndexDateCourrierEnvoye, 1, &b.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexDateCourrierEnvoye, 2, &b.Date, 8, ComparerReelsCroissants);
}

// Shared by the public creators, so that the date is the moment of creation for them all and an
// unknown way is stored as paper.
bool CreerCourrierEnvoyeDe(uint8_t genre, uint32_t destinataire, uint32_t lettre, const std::string& titre, const std::string& fichier,
                           uint8_t voie) {
    CourrierEnvoye r;
    CourrierEnvoyeInitialiser(r);
    r.Genre = genre;
    r.Destinataire = destinataire;
    r.Date = Maintenant();
    r.LettreType = lettre;
    r.Titre.Affecter(titre);
    r.NomFichier.Affecter(fichier);
    r.Voie = voie <= kVoiePapierEtCourriel ? voie : uint8_t(kVoiePapier);
    return AjouterCourrierEnvoye(r);
}

// Each letter of the kind whose recipient is the record, deleted, or left to nobody.
void PourLesCourriersDe(uint8_t genre, uint32_t destinataire, bool supprimer) {
    // Recipient 0 is refused because it marks letters to nobody: matching on it would touch
    // unrelated ones.
    if (!T_CourrierEnvoye() || destinataire == 0) return;
    ParcourirNumeros(T_CourrierEnvoye(), [&] {
        const CourrierEnvoye& r = C_CourrierEnvoye();
        if ((r.Genre & 0x7F) != genre || r.Destinataire != destinataire) return false;
        if (supprimer) {
            SupprimerCourrierEnvoyeCourant();
        } else {
            // Changed on a copy, since r is the table's own current record; ModifierCourrierEnvoye
            // then writes the copy over it.
            CourrierEnvoye image = r;
            image.Destinataire = 0;
            ModifierCourrierEnvoye(image);
        }
        return false;
    });
}

} // namespace

DescriptionTable DescriptionCourriersEnvoyes() {
    DescriptionTable d;
    DecrireEnregistrement<CourrierEnvoye>(d);
    d.Tag = ".ENV";
    d.NumeroTable = kNumeroTableCourrierEnvoye;
    d.EmplacementCompteur = kEmplacementCompteurCourrierEnvoye;
    d.OctetCommande = 0x8F;
    d.TailleDisque = kTailleCourrierEnvoye;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleCourrierEnvoye, DecoderCourrierEnvoye}};
    d.Coder = CoderCourrierEnvoye;
    // Must cover the highest index number above, 4.
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexCourrierEnvoye;
    d.IndexCleFichier = kIndexCleCourrierEnvoye;
    d.FusionEnTransfert = false;
    return d;
}

TVL_DEFINIR_UNITE(CourrierEnvoye, CourriersEnvoyes, CourrierEnvoyeCourant, *UniteCourrierEnvoye)

uint32_t CourriersEnvoyesNombre() { return T_CourrierEnvoye() ? UniteCourrierEnvoye->Compter() : 0; }
// The size in bytes of that many records on disk.
uint32_t CourriersEnvoyesTaille(uint32_t nombre) { return nombre * kTailleCourrierEnvoye; }
// Clears raw bytes, so a zeroed record must be a valid empty one: a field that owns memory, such
// as a std::string, can't be added to the structure without changing this.
void CourrierEnvoyeInitialiser(CourrierEnvoye& r) { std::memset(&r, 0, sizeof r); }

bool AjouterCourrierEnvoye(const CourrierEnvoye& image) {
    return T_CourrierEnvoye() && UniteCourrierEnvoye->Creer(&image, CM_CREER_COURRIER_ENVOYE);
}

// Rewrites the current letter from image, and fails if there is none. The file key and identifier
// are taken from the current record whatever image holds, so a caller can't change a letter's
// identity, even with a freshly zeroed image.
bool ModifierCourrierEnvoye(const CourrierEnvoye& image) {
    if (!T_CourrierEnvoye() || StockageNumeroRecordCourant(T_CourrierEnvoye()) == 0) return false;
    CourrierEnvoye r = image;
    r.CleFichier = C_CourrierEnvoye().CleFichier;
    r.Ident = C_CourrierEnvoye().Ident;
    return UniteCourrierEnvoye->Modifier(&r, CM_MODIFIER_COURRIER_ENVOYE);
}

void SupprimerCourrierEnvoyeCourant() {
    if (!T_CourrierEnvoye() || StockageNumeroRecordCourant(T_CourrierEnvoye()) == 0) return;
    // the pupil files' communications follow its deleted event and lose the link
    UniteCourrierEnvoye->Supprimer(CM_SUPPRIMER_COURRIER_ENVOYE);
}

bool SupprimerCourrierEnvoye(uint32_t numero) {
    if (!T_CourrierEnvoye() || numero == 0) return false;
    // The position is saved before the move to the letter, so a caller in the middle of a walk
    // isn't left on another record.
    TPositionSauvee position(T_CourrierEnvoye());
    if (!StockageAllerAuRecord(T_CourrierEnvoye(), numero)) return false;
    SupprimerCourrierEnvoyeCourant();
    return true;
}

// Deletes letter by letter through the ordinary deletion, so that the communications linked to
// them hear of each one.
void SupprimerTousCourriersEnvoyes() {
    if (!T_CourrierEnvoye()) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_TOUT_COURRIER_ENVOYE);
    TCrochetTable crochet;
    ParcourirNumeros(T_CourrierEnvoye(), [] {
        SupprimerCourrierEnvoyeCourant();
        return false;
    });
}

// Leaves the letters in place without their template; the archive then lists them as free letters.
// Template 0 is refused, as it would match letters that have none.
void DetacherLettreTypeDesCourriersEnvoyes(uint32_t lettre) {
    if (!T_CourrierEnvoye() || lettre == 0) return;
    ParcourirNumeros(T_CourrierEnvoye(), [lettre] {
        if (C_CourrierEnvoye().LettreType != lettre) return false;
        CourrierEnvoye image = C_CourrierEnvoye();
        image.LettreType = 0;
        ModifierCourrierEnvoye(image);
        return false;
    });
}

bool CreerCourrierEnvoyeEleve(uint32_t eleve, uint32_t lettre, int responsable, const std::string& fichier, uint8_t voie) {
    // civility, name, first name of the guardian written to; what is missing reads as empty
    std::string civilite, nom, prenom;
    // A pupil or guardian who can't be read doesn't stop the creation: the letter is still
    // recorded, only its title lacks the names. A guardian number other than 1 or 2 has the same
    // effect.
    if (const auto e = LireEnregistrement<Eleve>(eleve))
        if (const auto rs = LireEnregistrement<Responsables>(e->Responsables))
            if (responsable == 1 || responsable == 2) {
                const BlocResponsable& b = rs->R[responsable - 1];
                nom = b.Nom.Texte();
                prenom = b.Prenoms.Texte();
                if (const auto c = LireEnregistrement<Civilite>(b.Civilite)) civilite = c->Libelle.Texte();
            }
    // A civility "M.", name A and first name B give "M. A B". The civility with its space is held
    // to 21 characters so that a long one leaves room for the name, and the whole is cut to 50
    // below.
    const std::string titre = (civilite + " ").substr(0, 21) + nom + " " + prenom;
    return CreerCourrierEnvoyeDe(kCourrierEleve, eleve, lettre, titre.substr(0, 50), fichier, voie);
}

bool CreerCourrierEnvoyeProfesseur(uint32_t professeur, uint32_t lettre, const std::string& fichier, uint8_t voie) {
    // No title is stored: the archive names this recipient from the teacher's record.
    return CreerCourrierEnvoyeDe(kCourrierProfesseur, professeur, lettre, {}, fichier, voie);
}

bool CreerCourrierEnvoyeResponsable(const std::string& nom, const std::string& prenom, uint32_t lettre, const std::string& fichier,
                                    uint8_t voie) {
    // No recipient number is stored, so the title alone tells who was written to. The walks by
    // recipient and the deletions of recipients pass such a letter over.
    return CreerCourrierEnvoyeDe(kCourrierResponsables, 0, lettre, (nom + " " + prenom).substr(0, 50), fichier, voie);
}

bool CreerCourrierEnvoyeMaitreDeStage(uint32_t maitre, uint32_t lettre, const std::string& fichier, uint8_t voie) {
    return CreerCourrierEnvoyeDe(kCourrierMaitreDeStage, maitre, lettre, {}, fichier, voie);
}

bool CreerCourrierEnvoyePersonnel(uint32_t agent, uint32_t lettre, const std::string& fichier, uint8_t voie) {
    return CreerCourrierEnvoyeDe(kCourrierPersonnel, agent, lettre, {}, fichier, voie);
}

bool CreerCourrierEnvoyeIPR(uint32_t agent, uint32_t lettre, const std::string& fichier, uint8_t voie) {
    // Same table of agents as for staff; the kind alone separates the two in the indexes and in
    // the archive.
    return CreerCourrierEnvoyeDe(kCourrierIPR, agent, lettre, {}, fichier, voie);
}

int CourriersEnvoyesParcourir(RappelCourrierEnvoye fn, void* donnees) {
    int resultat = 0;
    // A result other than 0 from fn ends the walk and is handed back to the caller.
    ParcourirNumeros(T_CourrierEnvoye(), [&] { return (resultat = fn(donnees)) != 0; });
    return resultat;
}

namespace {
// The letters of one recipient through index 3, the next one fixed before fn runs.
int ParcourirCourriersDe(uint8_t genre, uint32_t destinataire, RappelCourrierEnvoye fn, void* donnees) {
    TTableStockage* t = T_CourrierEnvoye();
    if (!t || destinataire == 0) return 0;
    int resultat = 0;
    // Fills the two parts of the search key in the current record before the index is sought.
    C_CourrierEnvoye().Genre = genre;
    C_CourrierEnvoye().Destinataire = destinataire;
    ParcourirIndex(
        t, kIndexDestinataireCourrierEnvoye, true, false,
        [&] { return C_CourrierEnvoye().Genre == genre && C_CourrierEnvoye().Destinataire == destinataire; }, [] { return true; },
        [&] { return (resultat = fn(donnees)) != 0; });
    return resultat;
}
} // namespace

int EleveParcourirCourriersEnvoyes(RappelCourrierEnvoye fn, void* donnees) {
    // Works on the pupil current in the pupils' table; when its number is 0 the walk is empty. The
    // teachers' and guardians' versions do the same on their tables.
    return ParcourirCourriersDe(kCourrierEleve, DestinatairesCourrier_[kCourrierEleve].NumeroCourant(), fn, donnees);
}
int ProfesseurParcourirCourriersEnvoyes(RappelCourrierEnvoye fn, void* donnees) {
    return ParcourirCourriersDe(kCourrierProfesseur, DestinatairesCourrier_[kCourrierProfesseur].NumeroCourant(), fn, donnees);
}
int ResponsablesParcourirCourriersEnvoyes(RappelCourrierEnvoye fn, void* donnees) {
    return ParcourirCourriersDe(kCourrierResponsables, DestinatairesCourrier_[kCourrierResponsables].NumeroCourant(), fn, donnees);
}
uint32_t NombreCourriersEnvoyesEleveCourant() {
    uint32_t n = 0;
    EleveParcourirCourriersEnvoyes(
        [](void* p) {
            ++*static_cast<uint32_t*>(p);
            // Returning 0 keeps the walk going to the last letter.
            return 0;
        },
        &n);
    return n;
}

int CourriersEnvoyesParcourirPeriode(uint8_t genre, RappelCourrierEnvoye fn, void* donnees, double debut, double fin) {
    TTableStockage* t = T_CourrierEnvoye();
    if (!t || debut > fin) return 0;
    // Saved before the next lines overwrite the current record with the search key.
    TPositionSauvee position(t);
    C_CourrierEnvoye().Genre = genre;
    C_CourrierEnvoye().Date = debut;
    StockageChercherCle(t, kIndexDateCourrierEnvoye);
    for (bool ok = StockageStatut > 0; ok; ok = StockageAllerAuSuivant(t, kIndexDateCourrierEnvoye)) {
        const CourrierEnvoye& r = C_CourrierEnvoye();
        // The index runs by kind and then by date, so the first letter of another kind or past fin
        // means no later one can match. A letter dated exactly debut or fin is included.
        if (r.Genre != genre || r.Date < debut || r.Date > fin) break;
        // The next letter is sought from the current one after fn has run, so fn must not delete
        // it or move this table's cursor.
        if (const int n = fn(donnees)) return n;
    }
    return 0;
}

bool CourriersEnvoyesNommentLettreType(uint32_t lettre) {
    if (!T_CourrierEnvoye() || lettre == 0) return false;
    bool trouve = false;
    // The assignment is also the lambda's result: the walk stops at the first letter using the
    // template.
    ParcourirNumeros(T_CourrierEnvoye(), [&] { return trouve = C_CourrierEnvoye().LettreType == lettre; });
    return trouve;
}

void InitialiserCourriersEnvoyes() {
    ConstruireUnite(UniteCourrierEnvoye, DescriptionCourriersEnvoyes());
    // In the order of the recipient kinds, since the kind is the index into
    // DestinatairesCourrier_. The agents' tag stands twice, for staff and for IPR.
    const char* const tags[6] = {".ELE", ".PRO", ".REP", ".MDS", ".AGE", ".AGE"};
    for (int g = 0; g < 6; ++g) DestinatairesCourrier_[g] = VoisineParTag(tags[g]);
    LettresCourrier_ = VoisineParTag(".LTY");
    // A pupil's and a teacher's letters go with them; a staff member's or a supervisor's are kept,
    // addressed to nobody, so that the number handed out again inherits none.
    AbonnerSuppressionEleve(kAbonneCourriersEnvoyes, CascadeEleve::Envois,
                            [](uint32_t eleve) { PourLesCourriersDe(kCourrierEleve, eleve, true); });
    EvenementsDe(".PRO").AbonnerSuppression(kAbonneCourriersEnvoyes,
                                            [](uint32_t professeur) { PourLesCourriersDe(kCourrierProfesseur, professeur, true); });
    EvenementsDe(".REP").AbonnerSuppression(kAbonneCourriersEnvoyes,
                                            [](uint32_t responsables) { PourLesCourriersDe(kCourrierResponsables, responsables, true); });
    EvenementsDe(".MDS").AbonnerSuppression(kAbonneCourriersEnvoyes,
                                            [](uint32_t maitre) { PourLesCourriersDe(kCourrierMaitreDeStage, maitre, false); });
    // An agent may have been written to under either kind, so both are gone through.
    EvenementsDe(".AGE").AbonnerSuppression(kAbonneCourriersEnvoyes, [](uint32_t agent) {
        PourLesCourriersDe(kCourrierPersonnel, agent, false);
        PourLesCourriersDe(kCourrierIPR, agent, false);
    });
}

void FinaliserCourriersEnvoyes() {
    // Unsubscribed before the table goes, so that a later deletion of a recipient doesn't call
    // back here.
    EvenementsEnregistrements.Desabonner(kAbonneCourriersEnvoyes);
    UniteCourrierEnvoye.reset();
}

// Files the current letter in its pupil's record, and returns false when there is no current
// letter, no communications table, no pupil, or a communication already made from it.
bool CreerCommunicationDepuisCourrier() {
    TTableStockage* t = T_CourrierEnvoye();
    const uint32_t numero = t ? StockageNumeroRecordCourant(t) : 0;
    if (numero == 0 || !UniteCommunications().Table()) return false;
    // A copy, so that what follows doesn't depend on the table's current record staying the same.
    const CourrierEnvoye lettre = C_CourrierEnvoye();
    // the whole byte: a letter to anyone else, or a byte no writer gives, has no place in a pupil file
    if (lettre.Genre != kCourrierEleve || lettre.Destinataire == 0) return false;
    // one communication per letter, whichever files it is put in
    if (CommunicationDuCourrier(numero) != 0) return false;
    Communication c;
    CommunicationVider(c);
    c.Eleve = lettre.Destinataire;
    c.Date = lettre.Date;
    // Without the table of actions the communication is still made, with no action.
    c.ActionSuivi = UniteActionsDeSuivi().Table() ? ActionDeSuiviCourrier() : 0;
    c.Agent = AgentDeCodeUtilisateur(CodeUtilisateurCourant);
    c.CourrierEnvoye = numero;
    // The first 20 characters of the title, which starts with the civility: "M. A B" is kept
    // whole.
    c.Nom.Affecter(lettre.Titre.Texte().substr(0, 20));
    return CommunicationCreer(c);
}

// With a usable address, the letter is sent only if imprimerTout is off; with it on, it is
// printed, and sent as well if envoyerEmail is set. Without an address it can only be printed.
// Both ways may come out false, for instance with neither printer nor address, and the caller has
// to expect that.
VoiesLettre VoiesCourrier(bool imprimante, bool adresseUtilisable, bool imprimerTout, bool envoyerEmail) {
    VoiesLettre v;
    v.Imprimer = imprimante && (!adresseUtilisable || imprimerTout);
    v.Envoyer = adresseUtilisable && (envoyerEmail || !imprimerTout);
    return v;
}

} // namespace tvl
