/*
 * Stores the communications with families and links each one to a pupil, a follow-up action, an
 * agent, a sent letter and an SMS type. Links are record numbers in memory and idents on disk,
 * translated through neighbour tables that InitialiserCommunications looks up by tag. Walks first
 * gather record numbers in a list and then visit them, so a callback may change or delete what it
 * is given. Many functions take their subject from the cursor of another table, such as the
 * current pupil or letter, so that cursor must be placed before the call. The SMS functions create
 * a communication per guardian and file it in the dossiers concerned.
 */
#include "tables/viescolaire/TvlCommunication.h"

#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

namespace {

constexpr int kNumeroTableCommunication = 122;
constexpr int kEmplacementCompteurCommunication = 122;
constexpr uint32_t kIndexDateCommunication = 2, kIndexCleCommunication = 3, kIndexEleveDateCommunication = 4, kIndexEleveCourrier = 5;

std::unique_ptr<TUniteTable> UniteCommunication;
// Filled by InitialiserCommunications. Decoding and coding translate links through them, so they
// must be set before a record is read or written.
TableVoisine ElevesCommunication_, Actions_, AgentsCommunication_, Courriers_, SMSTypesCommunication_;

TTableStockage* T_Communication() { return UniteCommunication ? UniteCommunication->Table() : nullptr; }
Communication& C_Communication() { return Courant<Communication>(*UniteCommunication); }
// 0 stands for no table as well as no current record; the functions that modify or delete use it
// as their guard.
uint32_t NumeroCommunication() { return T_Communication() ? StockageNumeroRecordCourant(T_Communication()) : 0; }
uint32_t EleveCourantCommunication_() {
    TTableStockage* e = UniteEleves().Table();
    return e ? StockageNumeroRecordCourant(e) : 0;
}
// A neighbour with no NumeroCourant function counts as having no current record.
uint32_t Courant_(const TableVoisine& t) { return t.NumeroCourant ? t.NumeroCourant() : 0; }

bool Decoder112(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Communication*>(m);
    r.Ident = LireU32(d);
    // The disk holds the ident of the pupil, which is turned into the record number used in
    // memory; the four links below go the same way.
    r.Eleve = NumeroDepuisIdentLu(ElevesCommunication_, LireU32(d + 4));
    r.Date = LireDouble(d + 8);
    r.ActionSuivi = NumeroDepuisIdentLu(Actions_, LireU32(d + 16));
    r.Agent = NumeroDepuisIdentLu(AgentsCommunication_, LireU32(d + 20));
    r.CourrierEnvoye = NumeroDepuisIdentLu(Courriers_, LireU32(d + 24));
    r.SMSType = NumeroDepuisIdentLu(SMSTypesCommunication_, LireU32(d + 28));
    r.Nom.Lire(d + 32);
    // The name fills bytes 32 to 52, a length and 20 characters, so the text starts at 53 and runs
    // up to the flag at 104.
    r.Texte.Lire(d + 53);
    r.Drapeau = d[104];
    return true;
}

void CoderCommunication(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Communication*>(m);
    // Zeroes the whole record first, so bytes that no field covers have a fixed value.
    std::memset(d, 0, kTailleCommunication);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(ElevesCommunication_, r.Eleve), d + 4);
    EcrireDouble(r.Date, d + 8);
    EcrireU32(IdentPourDisque(Actions_, r.ActionSuivi), d + 16);
    EcrireU32(IdentPourDisque(AgentsCommunication_, r.Agent), d + 20);
    EcrireU32(IdentPourDisque(Courriers_, r.CourrierEnvoye), d + 24);
    EcrireU32(IdentPourDisque(SMSTypesCommunication_, r.SMSType), d + 28);
    r.Nom.Ecrire(d + 32);
    r.Texte.Ecrire(d + 53);
    d[104] = r.Drapeau;
}

void DefinirIndexCommunication(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Communication>(t);
    // Not unique: two communications may bear the same date and time.
    StockageDefinirIndex(t, kIndexDateCommunication, 1, false);
    StockageDefinirPartieCle(t, kIndexDateCommunication, 1, &b.Date, 8, ComparerReels);
    StockageDefinirIndex(t, kIndexEleveDateCommunication, 2, false);
    StockageDefinirPartieCle(t, kIndexEleveDateCommunication, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveDateCommunication, 2, &b.Date, 8, ComparerReels);
    // Pupil, then letter, then date: a pupil's communications without a letter (0) come first,
    // those with one follow, which lets a walk skip the first group.
    StockageDefinirIndex(t, kIndexEleveCourrier, 3, false);
    StockageDefinirPartieCle(t, kIndexEleveCourrier, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveCourrier, 2, &b.CourrierEnvoye, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveCourrier, 3, &b.Date, 8, ComparerReels);
}

// The current pupil's records by (letter, date), listed first so that a callback may delete them.
std::vector<uint32_t> DeLEleveCommunication(uint32_t eleve, bool avecCourrier) {
    std::vector<uint32_t> v;
    if (!T_Communication() || eleve == 0) return v;
    TPositionSauvee position(T_Communication());
    C_Communication().Eleve = eleve;
    // Letter 0 is the lowest key, so starting at 1 skips the communications without a letter. For
    // a pupil with letters 0, 0 and 7, true lists only the last and false lists all three: false
    // does not mean "without a letter".
    C_Communication().CourrierEnvoye = avecCourrier ? 1 : 0;
    // Lower than any real date, so the search lands before the first communication of that group.
    // The exact key need not exist; the loop stops when the pupil changes.
    C_Communication().Date = -1e300;
    StockageChercherCle(T_Communication(), kIndexEleveCourrier);
    for (bool ok = StockageStatut > 0; ok && C_Communication().Eleve == eleve; ok = StockageAllerAuSuivant(T_Communication(), kIndexEleveCourrier))
        v.push_back(NumeroCommunication());
    return v;
}

// Reads the whole table, as no index begins with the letter or the agent. The value is passed to
// the test as an argument because a plain function pointer cannot capture it.
std::vector<uint32_t> Ou(bool (*garder)(uint32_t), uint32_t valeur) {
    std::vector<uint32_t> v;
    // 0 means no link: without this return, asking for letter 0 would list all the communications
    // that have none.
    if (valeur == 0) return v;
    ParcourirNumeros(T_Communication(), [&] {
        if (garder(valeur)) v.push_back(NumeroCommunication());
        return false;
    });
    return v;
}

// The communications made for that sent letter, in record order.
std::vector<uint32_t> DuCourrier(uint32_t courrier) {
    return Ou([](uint32_t c) { return C_Communication().CourrierEnvoye == c; }, courrier);
}

// True as soon as a callback answers true, which ends the visit; false when the list runs out. A
// number whose record can't be reached is skipped, and the cursor is put back on leaving.
bool VisiterCommunication(const std::vector<uint32_t>& liste, RappelCommunication rappel, void* donnees) {
    if (!T_Communication()) return false;
    TPositionSauvee position(T_Communication());
    for (uint32_t n : liste)
        if (StockageAllerAuRecord(T_Communication(), n) && rappel(donnees)) return true;
    return false;
}

void SupprimerDeCommunication(uint32_t eleve) {
    // The numbers are collected before the first deletion, since deleting while following the
    // index would disturb the walk. It also serves the pupil deletion event, which supplies the
    // number itself.
    for (uint32_t n : DeLEleveCommunication(eleve, false))
        if (T_Communication() && StockageAllerAuRecord(T_Communication(), n)) CommunicationSupprimer();
}

} // namespace

DescriptionTable DescriptionCommunications() {
    DescriptionTable d;
    DecrireEnregistrement<Communication>(d);
    d.Tag = ".CMO";
    d.NumeroTable = kNumeroTableCommunication;
    d.EmplacementCompteur = kEmplacementCompteurCommunication;
    d.OctetCommande = 0x86;
    d.TailleDisque = kTailleCommunication;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleCommunication, Decoder112}};
    d.Coder = CoderCommunication;
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndexCommunication;
    d.IndexCleFichier = kIndexCleCommunication;
    // A teacher's marks file: a communication of the same ident, or else of the same date and time,
    // stands for the one read; none, it is made with a new ident.
    d.IndexNom = kIndexDateCommunication;
    return d;
}

void CommunicationVider(Communication& r) { std::memset(&r, 0, sizeof r); }

TVL_DEFINIR_UNITE(Communication, Communications, CommunicationCourante, *UniteCommunication)

uint32_t CommunicationsNombre() { return T_Communication() ? UniteCommunication->Compter() : 0; }
uint32_t CommunicationsTailleDisque() { return CommunicationsNombre() * kTailleCommunication; }

bool CommunicationCreer(const Communication& r) { return T_Communication() && UniteCommunication->Creer(&r, CM_CREER_COMMUNICATION); }

bool CommunicationModifier(const Communication& r) {
    if (!T_Communication() || NumeroCommunication() == 0) return false;
    return UniteCommunication->Modifier(&r, CM_MODIFIER_COMMUNICATION);
}

// Modifies a record other than the current one: the cursor goes there for the time of the command
// and then returns.
bool CommunicationModifierDe(uint32_t numero, const Communication& r) {
    if (!T_Communication() || numero == 0) return false;
    TPositionSauvee position(T_Communication());
    return StockageAllerAuRecord(T_Communication(), numero) && CommunicationModifier(r);
}

bool CommunicationModifierCourrierEnvoye(uint32_t courrier) {
    // 0 is accepted and removes the link; any other number must be an existing sent letter.
    if (!T_Communication() || NumeroCommunication() == 0 || !(courrier == 0 || Courriers_.Existe(courrier))) return false;
    return UniteCommunication->ModifierChamp(CM_MODIFIER_COURRIER_ENVOYE_COMMUNICATION, offsetof(Communication, CourrierEnvoye), &courrier, 4);
}

void CommunicationSupprimer() {
    if (!T_Communication() || NumeroCommunication() == 0) return;
    UniteCommunication->Supprimer(CM_SUPPRIMER_COMMUNICATION);
}

// The same removal as CommunicationSupprimer, recorded under a different command code.
void CommunicationDetruire() {
    if (!T_Communication() || NumeroCommunication() == 0) return;
    UniteCommunication->Supprimer(CM_DETRUIRE_COMMUNICATION);
}

bool CommunicationsSupprimerParNumero(uint32_t numero) {
    if (!T_Communication() || numero == 0) return false;
    TPositionSauvee position(T_Communication());
    if (!StockageAllerAuRecord(T_Communication(), numero)) return false;
    CommunicationSupprimer();
    return true;
}

void CommunicationsSupprimerDuTableau(LongSet& communications) {
    if (!T_Communication() || communications.Nombre == 0) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_COMMUNICATION_DU_TABLEAU);
    TPositionSauvee position(T_Communication());
    TCrochetTable crochet;
    // The callback answers true for a number that could not be deleted, the reverse of
    // CommunicationsSupprimerParNumero.
    TraiterEnsemble(communications, [](uint32_t n) { return !CommunicationsSupprimerParNumero(n); });
}

void EleveSupprimerCommunications() { SupprimerDeCommunication(EleveCourantCommunication_()); }

// Keeps the communications and only sets their letter to 0. The letter is the current one of its
// own table, so that cursor must be on the letter concerned.
void CourrierDetacherCommunications() {
    VisiterCommunication(DuCourrier(Courant_(Courriers_)),
            [](void*) {
                CommunicationModifierCourrierEnvoye(0);
                return false;
            },
            nullptr);
}

// Works from two cursors, the current pupil and the current SMS type. The agent, letter, text and
// flag stay at zero, and the action is 0 when no SMS action exists. On success the new
// communication is current, which CreerPourSMS relies on to read its number.
bool CommunicationCreerDepuisSMS(const std::string& nom) {
    if (!T_Communication()) return false;
    Communication r;
    CommunicationVider(r);
    r.Eleve = EleveCourantCommunication_();
    // The date supplied by the AujourdhuiPeriodes hook takes precedence when one is installed;
    // otherwise the clock is read.
    r.Date = AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant();
    r.ActionSuivi = UniteActionsDeSuivi().Table() ? ActionDeSuiviSMS() : 0;
    r.SMSType = Courant_(SMSTypesCommunication_);
    r.Nom.Affecter(nom.substr(0, 20));
    return CommunicationCreer(r);
}

// Files the communication in each dossier that contains the element given by genre and numero.
// Nothing happens when no dossier contains it.
void CommunicationAttacherAuxDossiers(uint32_t communication, uint8_t genre, uint32_t numero, LongSet* elements) {
    TTableStockage* dossiers = UniteDossiers().Table();
    if (!dossiers || !UniteElementsDossier().Table() || communication == 0) return;
    std::vector<uint32_t> liste;
    // The dossiers are listed before any element is created, so the walk doesn't run over links
    // being added.
    DossiersParcourirDeLElement(
        genre, numero,
        [](void* p) {
            static_cast<std::vector<uint32_t>*>(p)->push_back(NumeroCourant(UniteDossiers()));
            return false;
        },
        &liste);
    for (uint32_t dossier : liste) {
        ElementDossier e;
        ElementDossierVider(e);
        e.Dossier = dossier;
        e.Genre = kElementCommunication;
        e.Enregistrement = communication;
        // Creation leaves the cursor on the new element, whose number is collected if the caller
        // passed a set; a refused creation adds nothing.
        if (ElementDossierCreer(e) && elements) LongSetAjouter(NumeroCourant(UniteElementsDossier()), *elements);
    }
}

namespace {

// One communication per guardian asked, each attached for every record of the set.
void CreerPourSMS(uint32_t smsType, LongSet& communications, const LongSet& destinataires, LongSet& elements,
                  const std::vector<uint32_t>& enregistrements, uint8_t genre) {
    TTableStockage* te = UniteEleves().Table();
    TTableStockage* ts = UniteSMSTypes().Table();
    TTableStockage* tr = UniteResponsables().Table();
    // Without a record to attach to, no communication is created at all.
    if (!T_Communication() || enregistrements.empty() || !te || !ts || !tr) return;
    const uint32_t responsables = EleveCourant().Responsables;
    if (responsables == 0) return;
    TPositionSauvee ps(ts), pr(tr);
    // CommunicationCreerDepuisSMS reads the SMS type from the cursor, so it must be placed before
    // the loop. The saved positions bring both tables back afterwards.
    if (!StockageAllerAuRecord(ts, smsType) || !StockageAllerAuRecord(tr, responsables)) return;
    // LongSet counts from 1. With guardians {1, 2} and two records, the loop creates two
    // communications and makes four attachment calls.
    for (uint32_t n = 1; n <= destinataires.Nombre; ++n) {
        // the guardian reached is the value, not its place: guardian 2 alone is at place 1
        const uint32_t rang = destinataires[n];
        // Only guardians 1 and 2 exist here; any other value is passed over without stopping the
        // rest.
        if (rang == 0 || rang > 2) continue;
        std::string nom;
        LireNomResponsableEleveCourant(rang, nom);
        if (!CommunicationCreerDepuisSMS(nom.substr(0, 20))) continue;
        // Read at once, while the cursor is still on the communication just created.
        const uint32_t communication = NumeroCommunication();
        LongSetAjouter(communication, communications);
        for (uint32_t e : enregistrements) CommunicationAttacherAuxDossiers(communication, genre, e, &elements);
    }
}

std::vector<uint32_t> ListeCommunication(const LongSet& ensemble) {
    std::vector<uint32_t> v;
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i) v.push_back(ensemble[i]);
    return v;
}

} // namespace

void CommunicationsCreerPourPunitionsSMS(uint32_t smsType, LongSet& communications, const LongSet& destinataires,
                                         LongSet& elements, const LongSet& punitions) {
    std::vector<uint32_t> classees;
    for (uint32_t p : ListeCommunication(punitions))
        if (ElementsDossierCompterDe(kElementPunition, p) > 0) classees.push_back(p);
    CreerPourSMS(smsType, communications, destinataires, elements, classees, kElementPunition);
}

void CommunicationsCreerPourSanctionsSMS(uint32_t smsType, LongSet& communications, const LongSet& destinataires,
                                         LongSet& elements, const LongSet& sanctions) {
    // Sanctions are not filtered: one that is in no dossier still gives rise to communications,
    // which are then attached to nothing.
    CreerPourSMS(smsType, communications, destinataires, elements, ListeCommunication(sanctions), kElementSanction);
}

// With avecCourrier, only communications linked to a letter are visited; without it, all those of
// the current pupil.
bool EleveParcourirCommunications(RappelCommunication rappel, void* donnees, bool avecCourrier) {
    return VisiterCommunication(DeLEleveCommunication(EleveCourantCommunication_(), avecCourrier), rappel, donnees);
}

uint32_t EleveCompterCommunications(bool avecCourrier) { return uint32_t(DeLEleveCommunication(EleveCourantCommunication_(), avecCourrier).size()); }

bool CourrierParcourirCommunications(RappelCommunication rappel, void* donnees) {
    return VisiterCommunication(DuCourrier(Courant_(Courriers_)), rappel, donnees);
}

uint32_t CommunicationDuCourrier(uint32_t courrier) {
    const std::vector<uint32_t> v = DuCourrier(courrier);
    // The first in record order when several communications share the letter, 0 when there is
    // none.
    return v.empty() ? 0 : v.front();
}

bool AgentParcourirCommunications(RappelCommunication rappel, void* donnees) {
    return VisiterCommunication(Ou([](uint32_t a) { return C_Communication().Agent == a; }, Courant_(AgentsCommunication_)), rappel, donnees);
}

// The argument is output only: its old content is replaced, by an empty string when there is no
// current record.
void CommunicationTexteSurUneLigne(std::string& texte) {
    texte = T_Communication() && NumeroCommunication() ? C_Communication().Texte.Texte() : std::string();
    // Each line break becomes one space, so two in a row leave two spaces. A lone CR or LF is
    // kept. The loop ends because each pass removes a pair and the space can't form a new one.
    for (size_t p; (p = texte.find("\r\n")) != std::string::npos;) texte.replace(p, 2, " ");
}

void InitialiserCommunications() {
    ConstruireUnite(UniteCommunication, DescriptionCommunications());
    ElevesCommunication_ = VoisineParTag(".ELE");
    Actions_ = VoisineParTag(".ADS");
    AgentsCommunication_ = VoisineParTag(".AGE");
    Courriers_ = VoisineParTag(".ENV");
    SMSTypesCommunication_ = VoisineParTag(".STY");
    AbonnerSuppressionEleve("Communications", CascadeEleve::Communications, SupprimerDeCommunication);
    // a letter sent that goes, whoever deletes it, leaves no link: its number is handed out again
    EvenementsDe(".ENV").AbonnerSuppression("Communications", [](uint32_t) { CourrierDetacherCommunications(); });
}

void FinaliserCommunications() {
    // The name must match the one given at subscription. Unsubscribing comes first, so that no
    // deletion event calls in once the unit is gone.
    EvenementsEnregistrements.Desabonner("Communications");
    UniteCommunication.reset();
}

} // namespace tvl
