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
#include "tables/personnes/Referentiels.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/VieScolairePourDonnees.h"

namespace tvl {

DisciplineVueDesDossiers DisciplineDossiers;

namespace {

constexpr int kNumeroTable = 128;
constexpr int kEmplacementCompteur = 128;
constexpr uint32_t kIndexDossier = 2, kIndexCle = 3, kIndexGenre = 4;
constexpr uint32_t kTaille = 20;
constexpr const char* kAbonne = "ElementsDossier";
constexpr const char* kTags[kNombreGenresElementDossier] = {".ABE", ".RET", ".DIS", ".PUN", ".SAN", ".CMO"};

std::unique_ptr<TUniteTable> Unite;
TableVoisine Dossiers_, Enregistrements_[kNombreGenresElementDossier];

TTableStockage* T() { return Unite ? Unite->Table() : nullptr; }
ElementDossier& C() { return Courant<ElementDossier>(*Unite); }
uint32_t Numero() { return T() ? StockageNumeroRecordCourant(T()) : 0; }
TTableStockage* TD() { return UniteDossiers().Table(); }

// A kind read from a file that is none of the six points at nothing.
const TableVoisine* TableDuGenre(uint8_t genre) { return genre < kNombreGenresElementDossier ? &Enregistrements_[genre] : nullptr; }

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<ElementDossier*>(m);
    r.Ident = LireU32(d);
    r.Dossier = NumeroDepuisIdentLu(Dossiers_, LireU32(d + 4));
    r.Genre = d[8];
    const TableVoisine* table = TableDuGenre(r.Genre);
    r.Enregistrement = table ? NumeroDepuisIdentLu(*table, LireU32(d + 12)) : 0;
    r.Web = d[16];
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const ElementDossier*>(m);
    std::memset(d, 0, kTaille);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Dossiers_, r.Dossier), d + 4);
    d[8] = r.Genre;
    const TableVoisine* table = TableDuGenre(r.Genre);
    EcrireU32(table ? IdentPourDisque(*table, r.Enregistrement) : 0, d + 12);
    d[16] = r.Web;
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<ElementDossier>(t);
    StockageDefinirIndex(t, kIndexDossier, 1, false);
    StockageDefinirPartieCle(t, kIndexDossier, 1, &b.Dossier, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexGenre, 2, false);
    StockageDefinirPartieCle(t, kIndexGenre, 1, &b.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexGenre, 2, &b.Enregistrement, 4, ComparerCardinal);
}

bool Ecarter(const void*, uint32_t, uint32_t) { return ModeTransfert; }

std::vector<uint32_t> DuDossier(uint32_t dossier) {
    std::vector<uint32_t> v;
    if (!T() || dossier == 0) return v;
    TPositionSauvee position(T());
    C().Dossier = dossier;
    StockageChercherCle(T(), kIndexDossier);
    for (bool ok = StockageStatut > 0; ok && C().Dossier == dossier; ok = StockageAllerAuSuivant(T(), kIndexDossier))
        v.push_back(Numero());
    return v;
}

std::vector<uint32_t> De(uint8_t genre, uint32_t numero) {
    std::vector<uint32_t> v;
    if (!T()) return v;
    TPositionSauvee position(T());
    C().Genre = genre;
    C().Enregistrement = numero;
    StockageChercherCle(T(), kIndexGenre);
    for (bool ok = StockageStatut > 0; ok && C().Genre == genre && C().Enregistrement == numero;
         ok = StockageAllerAuSuivant(T(), kIndexGenre))
        v.push_back(Numero());
    return v;
}

bool Visiter(const std::vector<uint32_t>& liste, RappelElementDossier rappel, void* donnees) {
    if (!T()) return false;
    TPositionSauvee position(T());
    for (uint32_t n : liste)
        if (StockageAllerAuRecord(T(), n) && rappel(donnees)) return true;
    return false;
}

uint32_t DossierCourant_() { return TD() ? StockageNumeroRecordCourant(TD()) : 0; }

bool Lire(uint8_t genre, uint32_t numero, FicheDiscipline& fiche) {
    const auto& lire = genre == kElementPunition ? DisciplineDossiers.Punition : DisciplineDossiers.Sanction;
    return numero != 0 && lire && lire(numero, fiche);
}

// The element's file, its elements, and the communications among them.
struct ContenuDossier {
    uint32_t Elements = 0;
    bool AutresQueCommunications = false;
    std::set<uint32_t> Communications;
};
ContenuDossier Contenu(uint32_t dossier, uint32_t element) {
    ContenuDossier c;
    TPositionSauvee position(T());
    for (uint32_t n : DuDossier(dossier)) {
        if (!StockageAllerAuRecord(T(), n)) continue;
        ++c.Elements;
        if (n == element) continue;
        if (C().Genre == kElementCommunication) c.Communications.insert(C().Enregistrement);
        else c.AutresQueCommunications = true;
    }
    return c;
}

} // namespace

DescriptionTable DescriptionElementsDossier() {
    DescriptionTable d;
    DecrireEnregistrement<ElementDossier>(d);
    d.Tag = ".EDO";
    d.NumeroTable = kNumeroTable;
    d.EmplacementCompteur = kEmplacementCompteur;
    d.OctetCommande = 0x8A;
    d.TailleDisque = kTaille;
    d.Dispositions = {{{0, 0, 0, 0}, kTaille, Decoder}};
    d.Coder = Coder;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndex;
    d.IndexNom = kIndexDossier;
    d.IndexCleFichier = kIndexCle;
    d.FusionEnTransfert = false;
    d.Ecarter = Ecarter;
    return d;
}

TUniteTable& UniteElementsDossier() { return *Unite; }
ElementDossier& ElementDossierCourant() { return C(); }

void ElementDossierVider(ElementDossier& r) { std::memset(&r, 0, sizeof r); }

TVL_DEFINIR_FAMILLE(ElementsDossier, *Unite)

uint32_t ElementsDossierNombre() { return Unite->Compter(); }

bool ElementsDossierTrouverDe(uint32_t numero, uint8_t genre) {
    if (!T()) return false;
    C().Genre = genre;
    C().Enregistrement = numero;
    StockageChercherCle(T(), kIndexGenre);
    return StockageStatut > 0 && C().Genre == genre && C().Enregistrement == numero;
}

uint32_t ElementsDossierCompterDe(uint8_t genre, uint32_t numero) { return uint32_t(De(genre, numero).size()); }

uint32_t DossierNombreElements() { return uint32_t(DuDossier(DossierCourant_()).size()); }

bool DossierContientSanction() {
    return Visiter(DuDossier(DossierCourant_()), [](void*) { return ElementDossierCourant().Genre == kElementSanction; }, nullptr);
}

uint8_t DossierAElementWeb() {
    uint8_t web = 0;
    Visiter(DuDossier(DossierCourant_()),
            [](void* p) {
                *static_cast<uint8_t*>(p) = ElementDossierCourant().Web;
                return ElementDossierCourant().Web != 0;
            },
            &web);
    return web;
}

uint32_t DossierCompterPunitionsLiees() {
    uint32_t n = 0;
    Visiter(DuDossier(DossierCourant_()),
            [](void* p) {
                FicheDiscipline fiche;
                if (ElementDossierCourant().Genre == kElementPunition &&
                    Lire(kElementPunition, ElementDossierCourant().Enregistrement, fiche) && ObjetDossierOuvreDossier(fiche.Objet))
                    ++*static_cast<uint32_t*>(p);
                return false;
            },
            &n);
    return n;
}

bool DossierParcourirElements(RappelElementDossier rappel, void* donnees) {
    return Visiter(DuDossier(DossierCourant_()), rappel, donnees);
}

bool ElementsDossierParcourirDe(uint8_t genre, uint32_t numero, RappelElementDossier rappel, void* donnees) {
    return Visiter(De(genre, numero), rappel, donnees);
}

bool DossiersParcourirDeLElement(uint8_t genre, uint32_t numero, RappelElementDossier rappel, void* donnees) {
    if (!T() || !TD()) return false;
    std::set<uint32_t> dossiers;
    {
        TPositionSauvee position(T());
        for (uint32_t n : De(genre, numero))
            if (StockageAllerAuRecord(T(), n) && C().Dossier != 0) dossiers.insert(C().Dossier);
    }
    TPositionSauvee position(TD());
    for (uint32_t d : dossiers)
        if (StockageAllerAuRecord(TD(), d) && rappel(donnees)) return true;
    return false;
}

bool ElementDossierCreer(const ElementDossier& r) {
    if (!T()) return false;
    ElementDossier copie = r;
    copie.CleFichier = 0;
    return Unite->Creer(&copie, CM_CREER_ELEMENT_DOSSIER);
}

bool ElementDossierModifierWeb(uint8_t web) {
    if (!T() || Numero() == 0 || ReseauRefuserChangement()) return false;
    TCommandeEnCours cmd(CM_MODIFIER_WEB_ELEMENT_DOSSIER);
    TCrochetTable crochet;
    const uint32_t element = Numero();
    C().Web = web;
    StockageModifierRecord(T());
    if (StockageStatut != 0) return false;
    // A published element publishes its file, not the file's other elements.
    if (web != 0) DossierModifierWebDe(C().Dossier, web, false);
    StockageAllerAuRecord(T(), element);
    ReseauTables.Signaler(kOperationModification, Unite->IndexRegistre(), static_cast<uint32_t>(C().CleFichier));
    FichierBaseDonnees.MarquerBaseModifiee();
    Unite->AnnoncerModification(element, Modification{});
    return true;
}

void ElementDossierSupprimer() {
    if (T() && Numero() != 0) Unite->Supprimer(CM_SUPPRIMER_ELEMENT_DOSSIER);
}

bool ElementsDossierSupprimerParNumero(uint32_t numero) {
    if (!T() || numero == 0) return false;
    TPositionSauvee position(T());
    if (!StockageAllerAuRecord(T(), numero)) return false;
    ElementDossierSupprimer();
    return true;
}

void ElementsDossierSupprimerDuTableau(LongSet& ensemble) {
    if (!T() || ensemble.Nombre == 0) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_ELEMENTDOSSIER_DU_TABLEAU);
    TCrochetTable crochet;
    TraiterEnsemble(ensemble, [](uint32_t n) { return !ElementsDossierSupprimerParNumero(n); });
}

void ElementsDossierSupprimerDe(uint8_t genre, uint32_t numero) {
    if (!T() || !TD()) return;
    FicheDiscipline fiche;
    const bool lu = (genre == kElementPunition || genre == kElementSanction) && Lire(genre, numero, fiche);
    TPositionSauvee position(TD());
    for (uint32_t e : De(genre, numero)) {
        if (!StockageAllerAuRecord(T(), e)) continue;
        const uint32_t dossier = C().Dossier;
        const bool aller = lu && dossier != 0 && StockageAllerAuRecord(TD(), dossier) && DossierCourant().Objet == fiche.Objet;
        ElementDossierSupprimer();
        if (aller && DuDossier(dossier).empty()) DossiersSupprimerParNumero(dossier);
    }
}

void DossiersAttacherCommunication(uint8_t genre, uint32_t numero, uint32_t communication) {
    if (!T() || communication == 0 || numero == 0) return;
    std::set<uint32_t> dossiers;
    {
        TPositionSauvee position(T());
        for (uint32_t n : De(genre, numero))
            if (StockageAllerAuRecord(T(), n) && C().Dossier != 0) dossiers.insert(C().Dossier);
    }
    for (uint32_t d : dossiers) {
        ElementDossier e;
        ElementDossierVider(e);
        e.Dossier = d;
        e.Genre = kElementCommunication;
        e.Enregistrement = communication;
        ElementDossierCreer(e);
    }
}

void DossiersDedoublonnerPunitions() {
    TUniteTable* punitions = UniteParTag(".PUN");
    if (!T() || !TD() || !punitions || !punitions->Table()) return;
    std::vector<uint32_t> liste;
    ParcourirNumeros(punitions->Table(), [&] {
        liste.push_back(StockageNumeroRecordCourant(punitions->Table()));
        return false;
    });
    TPositionSauvee p1(punitions->Table()), p2(T()), p3(TD());
    for (uint32_t punition : liste) {
        const std::vector<uint32_t> elements = De(kElementPunition, punition);
        if (elements.size() < 2) continue;
        std::set<uint32_t> precedentes;
        std::vector<uint32_t> doublons;
        for (uint32_t e : elements) {
            if (!StockageAllerAuRecord(T(), e)) continue;
            const ContenuDossier c = Contenu(C().Dossier, e);
            const bool seul = c.Elements == 1;
            if (seul || (!c.AutresQueCommunications && c.Communications == precedentes)) doublons.push_back(e);
            if (!seul) precedentes = c.Communications;
        }
        std::sort(doublons.begin(), doublons.end());
        if (doublons.size() == elements.size()) doublons.pop_back();
        for (uint32_t e : doublons) {
            if (!StockageAllerAuRecord(T(), e)) continue;
            DossiersSupprimerParNumero(C().Dossier);
        }
    }
}

namespace {

bool LirePunition(uint32_t numero, FicheDiscipline& fiche) {
    TTableStockage* t = UnitePunitions().Table();
    if (!t || numero == 0) return false;
    TPositionSauvee position(t);
    if (!StockageAllerAuRecord(t, numero)) return false;
    const Punition& p = PunitionCourante();
    fiche = {p.Eleve, p.ObjetDossier, p.DateDemande};
    return true;
}

// A record going with its file is destroyed by its own unit (its elements follow its deletion).
void Detruire(uint8_t genre, uint32_t) {
    switch (genre) {
    case kElementPunition: PunitionDetruire(); return;
    case kElementSanction: SanctionDetruire(); return;
    case kElementCommunication: CommunicationDetruire(); return;
    default: break;
    }
    TUniteTable* u = genre < kNombreGenresElementDossier ? UniteParTag(kTags[genre]) : nullptr;
    if (u && u->Table()) u->Supprimer(u->Commande(3, 0));
}

} // namespace

void InitialiserElementsDossier() {
    Unite = std::make_unique<TUniteTable>(DescriptionElementsDossier());
    Unite->Initialiser();
    InscrireUniteTable(".EDO", *Unite);
    Dossiers_ = VoisineParTag(".DOS");
    for (uint8_t g = 0; g < kNombreGenresElementDossier; ++g) Enregistrements_[g] = VoisineParTag(kTags[g]);
    // A record's elements leave with it (the absences ask through their own slot).
    for (uint8_t g = kElementRetard; g < kNombreGenresElementDossier; ++g)
        EvenementsDe(kTags[g]).AbonnerSuppression(kAbonne, [g](uint32_t numero) { ElementsDossierSupprimerDe(g, numero); });
    DisciplineDossiers.Punition = LirePunition;
    DisciplineDossiers.Detruire = Detruire;
    VieScolaireDonnees.RetirerAbsenceDesDossiers = [] {
        TUniteTable* absences = UniteParTag(".ABE");
        if (absences && absences->Table()) ElementsDossierSupprimerDe(kElementAbsence, NumeroCourant(*absences));
    };
}

void FinaliserElementsDossier() {
    EvenementsEnregistrements.Desabonner(kAbonne);
    VieScolaireDonnees.RetirerAbsenceDesDossiers = nullptr;
    DisciplineDossiers = {};
    if (Unite) DesinscrireUniteTable(*Unite);
    Unite.reset();
}

} // namespace tvl
