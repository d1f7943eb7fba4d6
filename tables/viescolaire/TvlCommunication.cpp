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
#include "tables/personnes/Referentiels.h"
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

constexpr int kNumeroTable = 122;
constexpr int kEmplacementCompteur = 122;
constexpr uint32_t kIndexDate = 2, kIndexCle = 3, kIndexEleveDate = 4, kIndexEleveCourrier = 5;

std::unique_ptr<TUniteTable> Unite;
TableVoisine Eleves_, Actions_, Agents_, Courriers_, SMSTypes_;

TTableStockage* T() { return Unite ? Unite->Table() : nullptr; }
Communication& C() { return Courant<Communication>(*Unite); }
uint32_t Numero() { return T() ? StockageNumeroRecordCourant(T()) : 0; }
uint32_t EleveCourant_() {
    TTableStockage* e = UniteEleves().Table();
    return e ? StockageNumeroRecordCourant(e) : 0;
}
uint32_t Courant_(const TableVoisine& t) { return t.NumeroCourant ? t.NumeroCourant() : 0; }

bool Decoder112(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Communication*>(m);
    r.Ident = LireU32(d);
    r.Eleve = NumeroDepuisIdentLu(Eleves_, LireU32(d + 4));
    r.Date = LireDouble(d + 8);
    r.ActionSuivi = NumeroDepuisIdentLu(Actions_, LireU32(d + 16));
    r.Agent = NumeroDepuisIdentLu(Agents_, LireU32(d + 20));
    r.CourrierEnvoye = NumeroDepuisIdentLu(Courriers_, LireU32(d + 24));
    r.SMSType = NumeroDepuisIdentLu(SMSTypes_, LireU32(d + 28));
    r.Nom.Lire(d + 32);
    r.Texte.Lire(d + 53);
    r.Drapeau = d[104];
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Communication*>(m);
    std::memset(d, 0, kTailleCommunication);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Eleves_, r.Eleve), d + 4);
    EcrireDouble(r.Date, d + 8);
    EcrireU32(IdentPourDisque(Actions_, r.ActionSuivi), d + 16);
    EcrireU32(IdentPourDisque(Agents_, r.Agent), d + 20);
    EcrireU32(IdentPourDisque(Courriers_, r.CourrierEnvoye), d + 24);
    EcrireU32(IdentPourDisque(SMSTypes_, r.SMSType), d + 28);
    r.Nom.Ecrire(d + 32);
    r.Texte.Ecrire(d + 53);
    d[104] = r.Drapeau;
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Communication>(t);
    StockageDefinirIndex(t, kIndexDate, 1, false);
    StockageDefinirPartieCle(t, kIndexDate, 1, &b.Date, 8, ComparerReels);
    StockageDefinirIndex(t, kIndexEleveDate, 2, false);
    StockageDefinirPartieCle(t, kIndexEleveDate, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveDate, 2, &b.Date, 8, ComparerReels);
    StockageDefinirIndex(t, kIndexEleveCourrier, 3, false);
    StockageDefinirPartieCle(t, kIndexEleveCourrier, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveCourrier, 2, &b.CourrierEnvoye, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveCourrier, 3, &b.Date, 8, ComparerReels);
}

// The current pupil's records by (letter, date), listed first so that a callback may delete them.
std::vector<uint32_t> DeLEleve(uint32_t eleve, bool avecCourrier) {
    std::vector<uint32_t> v;
    if (!T() || eleve == 0) return v;
    TPositionSauvee position(T());
    C().Eleve = eleve;
    C().CourrierEnvoye = avecCourrier ? 1 : 0;
    C().Date = -1e300;
    StockageChercherCle(T(), kIndexEleveCourrier);
    for (bool ok = StockageStatut > 0; ok && C().Eleve == eleve; ok = StockageAllerAuSuivant(T(), kIndexEleveCourrier))
        v.push_back(Numero());
    return v;
}

std::vector<uint32_t> Ou(bool (*garder)(uint32_t), uint32_t valeur) {
    std::vector<uint32_t> v;
    if (valeur == 0) return v;
    ParcourirNumeros(T(), [&] {
        if (garder(valeur)) v.push_back(Numero());
        return false;
    });
    return v;
}

bool Visiter(const std::vector<uint32_t>& liste, RappelCommunication rappel, void* donnees) {
    if (!T()) return false;
    TPositionSauvee position(T());
    for (uint32_t n : liste)
        if (StockageAllerAuRecord(T(), n) && rappel(donnees)) return true;
    return false;
}

void SupprimerDe(uint32_t eleve) {
    for (uint32_t n : DeLEleve(eleve, false))
        if (T() && StockageAllerAuRecord(T(), n)) CommunicationSupprimer();
}

} // namespace

DescriptionTable DescriptionCommunications() {
    DescriptionTable d;
    DecrireEnregistrement<Communication>(d);
    d.Tag = ".CMO";
    d.NumeroTable = kNumeroTable;
    d.EmplacementCompteur = kEmplacementCompteur;
    d.OctetCommande = 0x86;
    d.TailleDisque = kTailleCommunication;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleCommunication, Decoder112}};
    d.Coder = Coder;
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndex;
    d.IndexCleFichier = kIndexCle;
    // A teacher's marks file: a communication of the same ident, or else of the same date and time,
    // stands for the one read; none, it is made with a new ident.
    d.IndexNom = kIndexDate;
    return d;
}

TUniteTable& UniteCommunications() { return *Unite; }
Communication& CommunicationCourante() { return C(); }
void CommunicationVider(Communication& r) { std::memset(&r, 0, sizeof r); }

TVL_DEFINIR_FAMILLE(Communications, *Unite)

uint32_t CommunicationsNombre() { return T() ? Unite->Compter() : 0; }
uint32_t CommunicationsTailleDisque() { return CommunicationsNombre() * kTailleCommunication; }

bool CommunicationCreer(const Communication& r) { return T() && Unite->Creer(&r, CM_CREER_COMMUNICATION); }

bool CommunicationModifier(const Communication& r) {
    if (!T() || Numero() == 0) return false;
    return Unite->Modifier(&r, CM_MODIFIER_COMMUNICATION);
}

bool CommunicationModifierCourrierEnvoye(uint32_t courrier) {
    if (!T() || Numero() == 0 || !(courrier == 0 || Courriers_.Existe(courrier))) return false;
    return Unite->ModifierChamp(CM_MODIFIER_COURRIER_ENVOYE_COMMUNICATION, offsetof(Communication, CourrierEnvoye), &courrier, 4);
}

void CommunicationSupprimer() {
    if (!T() || Numero() == 0) return;
    Unite->Supprimer(CM_SUPPRIMER_COMMUNICATION);
}

void CommunicationDetruire() {
    if (!T() || Numero() == 0) return;
    Unite->Supprimer(CM_DETRUIRE_COMMUNICATION);
}

bool CommunicationsSupprimerParNumero(uint32_t numero) {
    if (!T() || numero == 0) return false;
    TPositionSauvee position(T());
    if (!StockageAllerAuRecord(T(), numero)) return false;
    CommunicationSupprimer();
    return true;
}

void CommunicationsSupprimerDuTableau(LongSet& communications) {
    if (!T() || communications.Nombre == 0) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_COMMUNICATION_DU_TABLEAU);
    TPositionSauvee position(T());
    TCrochetTable crochet;
    TraiterEnsemble(communications, [](uint32_t n) { return !CommunicationsSupprimerParNumero(n); });
}

void EleveSupprimerCommunications() { SupprimerDe(EleveCourant_()); }

void CourrierDetacherCommunications() {
    Visiter(Ou([](uint32_t c) { return C().CourrierEnvoye == c; }, Courant_(Courriers_)),
            [](void*) {
                CommunicationModifierCourrierEnvoye(0);
                return false;
            },
            nullptr);
}

bool CommunicationCreerDepuisSMS(const std::string& nom) {
    if (!T()) return false;
    Communication r;
    CommunicationVider(r);
    r.Eleve = EleveCourant_();
    r.Date = AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant();
    r.ActionSuivi = UniteActionsDeSuivi().Table() ? ActionDeSuiviSMS() : 0;
    r.SMSType = Courant_(SMSTypes_);
    r.Nom.Affecter(nom.substr(0, 20));
    return CommunicationCreer(r);
}

void CommunicationAttacherAuxDossiers(uint32_t communication, uint8_t genre, uint32_t numero, LongSet* elements) {
    TTableStockage* dossiers = UniteDossiers().Table();
    if (!dossiers || !UniteElementsDossier().Table() || communication == 0) return;
    std::vector<uint32_t> liste;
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
    if (!T() || enregistrements.empty() || !te || !ts || !tr) return;
    const uint32_t responsables = EleveCourant().Responsables;
    if (responsables == 0) return;
    TPositionSauvee ps(ts), pr(tr);
    if (!StockageAllerAuRecord(ts, smsType) || !StockageAllerAuRecord(tr, responsables)) return;
    for (uint32_t n = 1; n <= destinataires.Nombre; ++n) {
        if (destinataires[n] > 2) continue;
        std::string nom;
        LireNomResponsableEleveCourant(n, nom);
        if (!CommunicationCreerDepuisSMS(nom.substr(0, 20))) continue;
        const uint32_t communication = Numero();
        LongSetAjouter(communication, communications);
        for (uint32_t e : enregistrements) CommunicationAttacherAuxDossiers(communication, genre, e, &elements);
    }
}

std::vector<uint32_t> Liste(const LongSet& ensemble) {
    std::vector<uint32_t> v;
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i) v.push_back(ensemble[i]);
    return v;
}

} // namespace

void CommunicationsCreerPourPunitionsSMS(uint32_t smsType, LongSet& communications, const LongSet& destinataires,
                                         LongSet& elements, const LongSet& punitions) {
    std::vector<uint32_t> classees;
    for (uint32_t p : Liste(punitions))
        if (ElementsDossierCompterDe(kElementPunition, p) > 0) classees.push_back(p);
    CreerPourSMS(smsType, communications, destinataires, elements, classees, kElementPunition);
}

void CommunicationsCreerPourSanctionsSMS(uint32_t smsType, LongSet& communications, const LongSet& destinataires,
                                         LongSet& elements, const LongSet& sanctions) {
    CreerPourSMS(smsType, communications, destinataires, elements, Liste(sanctions), kElementSanction);
}

bool EleveParcourirCommunications(RappelCommunication rappel, void* donnees, bool avecCourrier) {
    return Visiter(DeLEleve(EleveCourant_(), avecCourrier), rappel, donnees);
}

uint32_t EleveCompterCommunications(bool avecCourrier) { return uint32_t(DeLEleve(EleveCourant_(), avecCourrier).size()); }

bool CourrierParcourirCommunications(RappelCommunication rappel, void* donnees) {
    return Visiter(Ou([](uint32_t c) { return C().CourrierEnvoye == c; }, Courant_(Courriers_)), rappel, donnees);
}

bool AgentParcourirCommunications(RappelCommunication rappel, void* donnees) {
    return Visiter(Ou([](uint32_t a) { return C().Agent == a; }, Courant_(Agents_)), rappel, donnees);
}

void CommunicationTexteSurUneLigne(std::string& texte) {
    texte = T() && Numero() ? C().Texte.Texte() : std::string();
    for (size_t p; (p = texte.find("\r\n")) != std::string::npos;) texte.replace(p, 2, " ");
}

void InitialiserCommunications() {
    Unite = std::make_unique<TUniteTable>(DescriptionCommunications());
    Unite->Initialiser();
    InscrireUniteTable(".CMO", *Unite);
    Eleves_ = VoisineParTag(".ELE");
    Actions_ = VoisineParTag(".ADS");
    Agents_ = VoisineParTag(".AGE");
    Courriers_ = VoisineParTag(".ENV");
    SMSTypes_ = VoisineParTag(".STY");
    AbonnerSuppressionEleve("Communications", CascadeEleve::Communications, SupprimerDe);
}

void FinaliserCommunications() {
    EvenementsEnregistrements.Desabonner("Communications");
    if (Unite) DesinscrireUniteTable(*Unite);
    Unite.reset();
}

} // namespace tvl
