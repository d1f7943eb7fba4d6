// Moves, derived values, walks, setters, changes of sets and deletions of the teaching services.
// Every walk lists its services before the first call, because callbacks change and delete them.
#include "tables/services/ServicesParcours.h"

#include <algorithm>
#include <map>
#include <memory>
#include <cstddef>
#include <cstring>
#include <set>

#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/services/CrochetsServices.h"
#include "tables/NotesPourDonnees.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlRelationGroupeClasse.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlRelationPeriodeService.h"

namespace tvl {


namespace {

// This index keeps the services of one parent and kind side by side; SousServicesDe relies on that
// when it stops at the first record with another pair.
constexpr uint32_t kIndexPereServicesParcours = 2;

TTableStockage* T_ServicesParcours() { return UniteServices().Table(); }
Service& C_ServicesParcours() { return ServiceCourant(); }
uint32_t NumServicesParcours() { return StockageNumeroRecordCourant(T_ServicesParcours()); }
// Number 0 stands for no service in this file, so the result of a failed lookup can be passed
// straight in: AllerServicesParcours(NumeroParIdent(x)) is simply false when no service has the
// Ident x, and the cursor is not asked to move.
bool AllerServicesParcours(uint32_t numero) { return numero != 0 && StockageAllerAuRecord(T_ServicesParcours(), numero); }

// A copy of a service's record, the cursor kept; false when there is none.
bool LireServicesParcours(uint32_t numero, Service& r) {
    TPositionSauvee position(T_ServicesParcours());
    if (!AllerServicesParcours(numero)) return false;
    r = C_ServicesParcours();
    return true;
}

// Pere and Rattachement hold Idents, while Classe, Groupe and Matiere hold record numbers. A value
// of the first sort must come through here before it is given to a move; used directly it would
// reach an unrelated record.
uint32_t NumeroParIdent(uint32_t ident) {
    if (ident == 0) return 0;
    TPositionSauvee position(T_ServicesParcours());
    return ServicesTrouverParIdent(ident) ? NumServicesParcours() : 0;
}

// The services `garder` accepts, in record order; cursor kept.
template <class Garder>
std::vector<uint32_t> ListerServicesParcours(Garder garder) {
    std::vector<uint32_t> numeros;
    ParcourirNumeros(T_ServicesParcours(), [&] {
        if (garder(C_ServicesParcours())) numeros.push_back(NumServicesParcours());
        // False keeps the walk going, so that the list is complete before the caller acts on it.
        return false;
    });
    return numeros;
}

// The records of the Pere index with that parent Ident (and kind), main ones excluded: the
// sub-services; cursor kept.
std::vector<uint32_t> SousServicesDe(uint32_t identPere, uint8_t genre) {
    std::vector<uint32_t> numeros;
    if (identPere == 0) return numeros;
    TPositionSauvee position(T_ServicesParcours());
    // The search takes its key from the current record's buffer, so Pere and Genre are overwritten
    // there. The position saved above is what brings the caller's own service back; without it the
    // caller would go on with a changed buffer.
    C_ServicesParcours().Pere = identPere;
    C_ServicesParcours().Genre = genre;
    StockageChercherCle(T_ServicesParcours(), kIndexPereServicesParcours);
    for (bool ok = StockageStatut > 0; ok && C_ServicesParcours().Pere == identPere && C_ServicesParcours().Genre == genre;
         ok = StockageAllerAuSuivant(T_ServicesParcours(), kIndexPereServicesParcours))
        if (!C_ServicesParcours().Principal) numeros.push_back(NumServicesParcours());
    // The index gives its own order, and callers expect record order. With a parent of Ident 40
    // that is its own parent in record 7, and sub-services in records 12 and 9, the loop drops 7
    // as a main service and the result is 9, 12.
    std::sort(numeros.begin(), numeros.end());
    return numeros;
}

// Each sub-service of the main service rewritten with the change; cursor kept.
template <class Changer>
void ModifierSousServices(const Service& principal, Changer changer) {
    // The list is complete before the first rewrite, so a change to a field of the index cannot
    // disturb the walk. Ident and Genre come from the record passed in: it must still carry the
    // values its sub-services are filed under.
    for (uint32_t sous : SousServicesDe(principal.Ident, principal.Genre)) {
        TPositionSauvee position(T_ServicesParcours());
        if (!AllerServicesParcours(sous)) continue;
        Service s = C_ServicesParcours();
        changer(s);
        ServiceModifier(s);
    }
}

// The main service of the current one: itself, or the parent of a sub-service (0 when missing).
uint32_t PrincipalCourant() { return C_ServicesParcours().Principal ? NumServicesParcours() : NumeroParIdent(C_ServicesParcours().Pere); }

// The sub-services of the current service's main service.
std::vector<uint32_t> SousServicesCourants() {
    // Goes up to the main service first, so the answer is the same from any member of the family:
    // asked from a sub-service, the list holds its sisters and itself.
    Service principal;
    if (!LireServicesParcours(PrincipalCourant(), principal)) return {};
    return SousServicesDe(principal.Ident, principal.Genre);
}

bool Actif(uint32_t service, uint32_t periode) { return ServiceActifSaufSansLiens(service, periode); }

// Calls the callback on each service of the list made current; cursor kept.
bool VisiterServicesParcours(const std::vector<uint32_t>& numeros, RappelService rappel, void* donnees) {
    TPositionSauvee position(T_ServicesParcours());
    // A service that an earlier callback deleted can no longer be reached and is passed over. The
    // first callback that answers true ends the walk, and that true becomes the walk's own result,
    // which is how the searches of this file get their answer.
    for (uint32_t n : numeros)
        if (AllerServicesParcours(n) && rappel(donnees)) return true;
    return false;
}

double DebutAnnee() { return LireCalendrier().PremierJour; }
double FinAnnee() { return LireCalendrier().DernierJour; }

// Writes exactly sizeof(V) bytes at the offset, so V must have the size of the field. This is why
// the setters below turn a bool into uint8_t and take int32_t for the orders; another width would
// spill into the next field or fill only part of this one.
template <class V>
bool ChampCourant(uint32_t commande, size_t decalage, V valeur) {
    if (NumServicesParcours() == 0) return false;
    return UniteServices().ModifierChamp(commande, static_cast<uint32_t>(decalage), &valeur, sizeof valeur);
}

// Writes the field of each listed service that differs, under one command and one bracket; the
// wait counter shown for more than one service. True when something was written.
template <class V>
bool ChampsListe(uint32_t commande, const std::vector<uint32_t>& services, size_t decalage, V valeur) {
    // A first pass only compares, byte for byte, and leaves out the services that already hold the
    // value or cannot be read. When none is left, no command is opened and the result is false.
    std::vector<uint32_t> aChanger;
    for (uint32_t n : services) {
        Service r;
        if (LireServicesParcours(n, r) && std::memcmp(reinterpret_cast<const uint8_t*>(&r) + decalage, &valeur, sizeof valeur) != 0)
            aChanger.push_back(n);
    }
    if (aChanger.empty()) return false;
    TPositionSauvee position(T_ServicesParcours());
    TCommandeEnCours cmd(commande);
    TCrochetTable crochet;
    // The counter is shown according to the length of the list given, but counts only the services
    // to write: with five services of which two differ, it is shown and starts at 2.
    const bool attente = services.size() > 1;
    if (attente) ControlesDonnees.Attente.Montrer(TraduireCle("TvlConstTraitementEnCours"), aChanger.size());
    for (uint32_t n : aChanger) {
        if (attente) ControlesDonnees.Attente.Decompter();
        if (AllerServicesParcours(n)) UniteServices().ModifierChamp(commande, static_cast<uint32_t>(decalage), &valeur, sizeof valeur);
    }
    if (attente) ControlesDonnees.Attente.Cacher();
    return true;
}

// The service the current one is attached to, by the widest rule; 0 when none. Cursor kept.
uint32_t Rattachement() {
    TPositionSauvee position(T_ServicesParcours());
    const Service s = C_ServicesParcours();
    if (NumServicesParcours() == 0) return 0;
    // An Ident that leads to no service counts as no attachment, and the search goes on to the
    // parent and then the sub-services. For a sub-service with Rattachement 0 whose parent has
    // Rattachement 30, the result is the number of the service of Ident 30.
    if (uint32_t n = NumeroParIdent(s.Rattachement)) return n;
    // A sub-service, or a class-and-group service, through its parent.
    if (s.Pere != s.Ident) {
        Service pere;
        if (LireServicesParcours(NumeroParIdent(s.Pere), pere))
            if (uint32_t n = NumeroParIdent(pere.Rattachement)) return n;
    }
    // Last resort for a main service: the first of its sub-services, in record order, whose
    // attachment leads to a service decides for the whole family.
    if (s.Principal)
        for (uint32_t sous : SousServicesDe(s.Ident, s.Genre)) {
            Service r;
            if (LireServicesParcours(sous, r))
                if (uint32_t n = NumeroParIdent(r.Rattachement)) return n;
        }
    return 0;
}

// Looks for the teacher through the whole family. A sub-service passes the question up to its
// parent; a main service passes it down to its active sub-services and to the main services
// attached to it. So with main service 5 taught by teacher 2 and its sub-service 6 by teacher 3,
// the question about 6 and teacher 2 is answered true through 5.
bool EstDuProfesseur(uint32_t numero, uint32_t professeur, uint32_t periode, std::set<uint32_t>& vus) {
    // Going up from a sub-service and down again comes back to the same service; without this set
    // the recursion would not end. False for a service already seen loses nothing, since its own
    // examination gives the answer.
    if (!vus.insert(numero).second) return false;
    Service s;
    if (!LireServicesParcours(numero, s)) return false;
    if (s.Professeur == professeur) return true;
    if (!s.Principal) return EstDuProfesseur(NumeroParIdent(s.Pere), professeur, periode, vus);
    // The period filters sub-services only on the way down: the service asked about and the
    // attached ones are not tested for activity.
    for (uint32_t sous : SousServicesDe(s.Ident, s.Genre))
        if (Actif(sous, periode) && EstDuProfesseur(sous, professeur, periode, vus)) return true;
    for (uint32_t r : ListerServicesParcours([&](const Service& x) { return x.Principal && x.Rattachement == s.Ident; }))
        if (EstDuProfesseur(r, professeur, periode, vus)) return true;
    return false;
}

struct Collecte {
    std::vector<uint32_t> Numeros;
};
// Callback for a walk of groups: it notes the current group's record number and answers false so
// that the walk reaches the last one.
bool CollecterGroupeCourant(void* p) {
    static_cast<Collecte*>(p)->Numeros.push_back(StockageNumeroRecordCourant(UniteGroupes().Table()));
    return false;
}

bool ContientServicesParcours(const std::vector<uint32_t>& v, uint32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Matiere is read as a number of the sub-subjects' table for a sub-service and of the subjects'
// table for a main one. The label is empty when the sub-subject cannot be reached.
std::string LibelleDe(const Service& s) {
    if (!s.Principal) {
        TPositionSauvee position(UniteSousMatieres().Table());
        return StockageAllerAuRecord(UniteSousMatieres().Table(), s.Matiere) ? SousMatiereCourante().Libelle.Texte() : "";
    }
    return LireLibelleMatiere(s.Matiere);
}

// The same field numbers records of two tables, so comparing s.Matiere with a subject without
// coming through here would mix them up. A sub-service with Matiere 8, where sub-subject 8 belongs
// to subject 3, gives 3; a main service with Matiere 8 gives 8.
uint32_t MatiereDe(const Service& s) {
    if (s.Principal) return s.Matiere;
    TPositionSauvee position(UniteSousMatieres().Table());
    return StockageAllerAuRecord(UniteSousMatieres().Table(), s.Matiere) ? SousMatiereCourante().Matiere : 0;
}

} // namespace

// ---- Moves

bool ServiceAllerAuPere() {
    if (NumServicesParcours() == 0) return false;
    // A main service counts as its own parent, even a class-and-group service whose Pere names the
    // group's service: the cursor moves only from a sub-service.
    if (C_ServicesParcours().Principal) return true;
    return AllerServicesParcours(NumeroParIdent(C_ServicesParcours().Pere));
}

uint32_t ServiceDonnerPere() {
    if (NumServicesParcours() == 0) return 0;
    return C_ServicesParcours().Principal ? NumServicesParcours() : NumeroParIdent(C_ServicesParcours().Pere);
}

bool ServiceAllerAuServiceDuGroupe() {
    if (NumServicesParcours() == 0 || C_ServicesParcours().Classe == 0 || C_ServicesParcours().Groupe == 0) return false;
    const Service s = C_ServicesParcours();
    const uint32_t garde = NumServicesParcours();
    // The service searched is a main one without a class, hence the subject from MatiereDe and not
    // s.Matiere, which for a sub-service numbers a sub-subject. On success the cursor stays on the
    // service found; on failure the starting number is reached again, whatever the search did to
    // the cursor.
    if (ServicesTrouver(true, MatiereDe(s), 0, s.Groupe, s.Professeur)) return true;
    AllerServicesParcours(garde);
    return false;
}

bool ServiceAllerAuServiceDeClasse() {
    if (NumServicesParcours() == 0) return false;
    if (C_ServicesParcours().Principal) return C_ServicesParcours().Classe != 0;
    Service pere;
    const uint32_t n = NumeroParIdent(C_ServicesParcours().Pere);
    // The parent is read as a copy first, and the cursor moves only once it is known to have a
    // class; a false result leaves the current service in place.
    return LireServicesParcours(n, pere) && pere.Classe != 0 && AllerServicesParcours(n);
}

// Rattachement keeps the cursor, so when it finds nothing the number 0 makes the move fail and the
// current service stays current.
bool ServiceAllerAuServiceDeRattachement() { return AllerServicesParcours(Rattachement()); }
bool ServiceAllerAuRattachement() { return ServiceAllerAuServiceDeRattachement(); }
bool ServiceAllerAuRattachementTrouve() { return ServiceAllerAuServiceDeRattachement(); }
uint32_t ServiceDonnerRattachement() { return Rattachement(); }
uint32_t ServiceRattachement() { return Rattachement(); }

bool ServiceEstRattache(uint32_t* ident) {
    if (NumServicesParcours() == 0) return false;
    // Narrower than Rattachement(): the Ident is reported as stored, without checking that a
    // service has it, and a sub-service is not answered through its parent. With no current
    // service the function leaves before writing to ident.
    uint32_t trouve = C_ServicesParcours().Rattachement;
    if (trouve == 0 && C_ServicesParcours().Principal)
        for (uint32_t sous : SousServicesDe(C_ServicesParcours().Ident, C_ServicesParcours().Genre)) {
            Service r;
            if (LireServicesParcours(sous, r) && r.Rattachement) {
                trouve = r.Rattachement;
                break;
            }
        }
    if (ident) *ident = trouve;
    return trouve != 0;
}

uint32_t ServiceCompterRattaches() {
    if (NumServicesParcours() == 0) return 0;
    // Copied before the walk, because C_ServicesParcours() refers to the table's current record,
    // which the walk itself fills with one service after another.
    const uint32_t ident = C_ServicesParcours().Ident;
    // Sub-services that carry the attachment are not counted; they belong to a main service.
    return static_cast<uint32_t>(ListerServicesParcours([ident](const Service& s) { return s.Principal && s.Rattachement == ident; }).size());
}

uint32_t ServiceIdent(uint32_t service) {
    Service r;
    return LireServicesParcours(service, r) ? r.Ident : 0;
}

// ---- Derived values

uint32_t ServiceDonnerMatiere() { return NumServicesParcours() ? MatiereDe(C_ServicesParcours()) : 0; }

bool ServiceDonnerMatiere(uint32_t& matiere) {
    // The argument is written in each case, 0 when there is no subject. Unlike the overload that
    // only returns the number, this one also moves the subjects' cursor to it.
    matiere = ServiceDonnerMatiere();
    if (matiere == 0) return false;
    return MatieresVoisines().AllerA(matiere);
}

uint32_t ServiceDonnerMetaMatiere() {
    const uint32_t m = ServiceDonnerMatiere();
    return m ? LireMetaMatiereDeMatiere(m) : 0;
}

uint32_t ServiceDonnerNiveau() {
    if (NumServicesParcours() == 0) return 0;
    // The class decides when there is one, even for a class-and-group service. Only a service with
    // a group alone takes the level common to the group's pupils over the year.
    if (C_ServicesParcours().Classe) return LireNiveauClasse(C_ServicesParcours().Classe);
    if (C_ServicesParcours().Groupe == 0) return 0;
    TPositionSauvee position(UniteGroupes().Table());
    // GroupeNiveauCommun takes no group: it works on the current one, which must therefore be this
    // service's; the saved position puts the caller's group back.
    if (!StockageAllerAuRecord(UniteGroupes().Table(), C_ServicesParcours().Groupe)) return 0;
    return GroupeNiveauCommun(DebutAnnee(), FinAnnee());
}

void ServiceDonnerNomEtCouleur(std::string& nom, uint32_t& couleur) {
    nom.clear();
    // Both results are set before the first way out, so a caller without a current service gets an
    // empty name and the default colour, not the values of its last call.
    couleur = kCouleurMatiereSansMetaMatiere;
    if (NumServicesParcours() == 0) return;
    const Service s = C_ServicesParcours();
    const uint32_t matiere = MatiereDe(s);
    if (!s.Principal) {
        nom = LibelleDe(s);
    } else {
        // A main service shows its subject's code, or the label when the code is empty; a
        // sub-service shows the label of its sub-subject. The colour comes from the subject in
        // both cases.
        nom = LireCodeMatiere(matiere);
        if (nom.empty()) nom = LibelleDe(s);
    }
    if (matiere) couleur = LireCouleurMatiere(matiere);
}

uint32_t ServiceDonnerAutreProfesseur(uint32_t periode) {
    if (NumServicesParcours() == 0) return 0;
    Service principal;
    if (!LireServicesParcours(PrincipalCourant(), principal)) return 0;
    for (uint32_t sous : SousServicesCourants()) {
        Service r;
        // The first one in record order wins, among the active sub-services whose teacher is known
        // and is not the main service's. The answer is the same whether the current service is the
        // main one or one of its sub-services.
        if (LireServicesParcours(sous, r) && r.Professeur && r.Professeur != principal.Professeur && Actif(sous, periode))
            return r.Professeur;
    }
    return 0;
}

uint32_t ServiceCompterSousServices(bool actifsSeuls, uint32_t periode) {
    if (NumServicesParcours() == 0) return 0;
    uint32_t n = 0;
    for (uint32_t sous : SousServicesCourants())
        if (!actifsSeuls || Actif(sous, periode)) ++n;
    return n;
}

bool ServiceAvecSousServices() { return NumServicesParcours() != 0 && !SousServicesCourants().empty(); }

uint32_t ServiceCompterProfesseursSousServices(uint32_t periode) {
    // A set, so a teacher counts once: active sub-services taught by 4, 4 and 7 and one without a
    // teacher give 2. The main service's own teacher counts only if he also has a sub-service.
    std::set<uint32_t> professeurs;
    for (uint32_t sous : SousServicesCourants()) {
        Service r;
        if (Actif(sous, periode) && LireServicesParcours(sous, r) && r.Professeur) professeurs.insert(r.Professeur);
    }
    return static_cast<uint32_t>(professeurs.size());
}

bool ServiceEstDuProfesseur(uint32_t professeur, uint32_t periode) {
    return ServiceEstDuProfesseurDe(NumServicesParcours(), professeur, periode);
}

bool ServiceEstDuProfesseurDe(uint32_t service, uint32_t professeur, uint32_t periode) {
    if (service == 0) return false;
    std::set<uint32_t> vus;
    return EstDuProfesseur(service, professeur, periode, vus);
}

bool ServiceEstEnseignePar(uint32_t service, uint32_t professeur) { return ServiceEstDuProfesseurDe(service, professeur); }
bool ProfesseurEnseigneService(uint32_t professeur, uint32_t service) { return ServiceEstDuProfesseurDe(service, professeur); }

bool ProfesseurEnseigneDansGroupe(uint32_t professeur, uint32_t groupe) {
    if (groupe == 0)
        return false;
    const std::vector<uint32_t> services =
        ListerServicesParcours([groupe](const Service& s) { return s.Groupe == groupe; });
    // Each service of the group is asked through its family, so a teacher who has only an active
    // sub-service, or a service attached to it, is found too.
    return std::any_of(services.begin(), services.end(),
                       [professeur](uint32_t s) { return ServiceEstDuProfesseurDe(s, professeur); });
}

// An attached service does not count as optional here, whatever its own Facultatif field holds.
bool ServiceEstFacultatif() { return NumServicesParcours() != 0 && C_ServicesParcours().Principal && C_ServicesParcours().Rattachement == 0 && C_ServicesParcours().Facultatif; }

bool ServiceEstPrincipalAutonome() {
    if (NumServicesParcours() == 0 || !C_ServicesParcours().Principal) return false;
    // Only a group's service without a class loses its autonomy by being attached. With group 3
    // and attachment 12 the result is false for class 0, but true for class 5.
    return !(C_ServicesParcours().Classe == 0 && C_ServicesParcours().Groupe != 0 && C_ServicesParcours().Rattachement != 0);
}
bool ServiceEstRetenu() { return ServiceEstPrincipalAutonome(); }

bool ServiceEstUtilise() { return NumServicesParcours() != 0 && UniteServices().Veto(NumServicesParcours()).has_value(); }

// ---- Counts

bool ProfesseurAServices(uint32_t professeur) {
    // Compares the Professeur field alone, on main services and sub-services alike; the family
    // rules of EstDuProfesseur do not apply here.
    return professeur && !ListerServicesParcours([professeur](const Service& s) { return s.Professeur == professeur; }).empty();
}
bool GroupeAServices(uint32_t groupe) {
    return groupe && !ListerServicesParcours([groupe](const Service& s) { return s.Groupe == groupe; }).empty();
}
bool ClasseAServices(uint32_t classe) { return CompterServicesClasse(classe, true) != 0; }

uint32_t CompterServicesClasse(uint32_t classe, bool avecGroupes) {
    if (classe == 0) return 0;
    // Sub-services also carry a class, so without the test on Principal they would be counted
    // beside their main service.
    return static_cast<uint32_t>(
        ListerServicesParcours([&](const Service& s) { return s.Principal && s.Classe == classe && (avecGroupes || s.Groupe == 0); }).size());
}

uint32_t MatiereCompterServices(uint32_t matiere) {
    // The walk compares MatiereDe, so the sub-services whose sub-subject belongs to the subject
    // are reached as well as the main services.
    return CompterParcours([matiere](RappelService r, void* d) { return MatiereParcourirServices(matiere, r, d); });
}

bool MatiereAServices(uint32_t matiere) {
    // The callback answers true at once, which ends the walk on the first service; the walk's
    // result then says whether there was one. The test of the table comes first because the
    // listing below would use it.
    return UniteServices().Table() && matiere != 0 && MatiereParcourirServices(matiere, [](void*) { return true; }, nullptr);
}

bool MatiereAServiceDeNiveau(uint32_t matiere, uint32_t niveau) {
    if (!UniteServices().Table() || matiere == 0) return false;
    // The visited service is the current one during the call, so ServiceDonnerNiveau reads that
    // service. The callback captures nothing and receives the level by address.
    return MatiereParcourirServices(matiere, [](void* n) { return ServiceDonnerNiveau() == *static_cast<uint32_t*>(n); }, &niveau);
}

uint32_t ServicesNombre() { return ServicesCompter(); }

// ---- Texts

void ServiceLibelleMatiere(std::string& texte) { texte = NumServicesParcours() ? LibelleDe(C_ServicesParcours()) : ""; }
std::string LibelleMatiereService() {
    std::string t;
    ServiceLibelleMatiere(t);
    return t;
}

std::string LibelleService() {
    if (NumServicesParcours() == 0) return "";
    std::string texte = LibelleMatiereService();
    const std::string prof = C_ServicesParcours().Professeur ? FormaterNomProfesseur(C_ServicesParcours().Professeur, false, 3) : "";
    if (!prof.empty()) texte += " - " + prof;
    return texte;
}

void ServiceProfesseurs(std::vector<uint32_t>& professeurs, bool avecSousServices, bool vider) {
    if (vider) professeurs.clear();
    if (NumServicesParcours() == 0) return;
    // Keeps the list free of zeros and duplicates, also against what it already held when vider is
    // false. A list {4} given for a service of teacher 4, with sub-services of teachers 7 and 0,
    // comes back as {4, 7}.
    auto ajouter = [&](uint32_t p) {
        if (p && !ContientServicesParcours(professeurs, p)) professeurs.push_back(p);
    };
    ajouter(C_ServicesParcours().Professeur);
    // A sub-service adds its own teacher only; it does not bring in its sisters.
    if (!avecSousServices || !C_ServicesParcours().Principal) return;
    for (uint32_t sous : SousServicesDe(C_ServicesParcours().Ident, C_ServicesParcours().Genre)) {
        Service r;
        if (LireServicesParcours(sous, r)) ajouter(r.Professeur);
    }
}

uint32_t ServiceVolumeHoraire() {
    if (NumServicesParcours() == 0) return 0;
    // A service with both a class and a group takes its value from its parent when that is another
    // service: parent 30 and own field 0 give 30. If the parent cannot be read, its own field is
    // used.
    if (C_ServicesParcours().Classe && C_ServicesParcours().Groupe && C_ServicesParcours().Pere != C_ServicesParcours().Ident) {
        Service pere;
        if (LireServicesParcours(NumeroParIdent(C_ServicesParcours().Pere), pere)) return pere.VolumeHoraire;
    }
    return C_ServicesParcours().VolumeHoraire;
}

// ---- Walks

bool ClasseParcourirServices(RappelService rappel, void* donnees, bool avecGroupes) {
    const uint32_t classe = ClassesVoisines().NumeroCourant();
    if (classe == 0) return false;
    std::vector<uint32_t> groupes;
    if (avecGroupes) {
        TPositionSauvee position(UniteGroupes().Table());
        // The groups are found through the services without a class, then kept when at least one
        // pupil of the class is in the group within the year. Each group retained is not examined
        // again for its other services.
        for (uint32_t g : ListerServicesParcours([](const Service& s) { return s.Principal && s.Classe == 0 && s.Groupe != 0; })) {
            Service r;
            if (LireServicesParcours(g, r) && !ContientServicesParcours(groupes, r.Groupe) &&
                CompterElevesClasseDansGroupe(classe, r.Groupe, DebutAnnee(), FinAnnee()) > 0)
                groupes.push_back(r.Groupe);
        }
    }
    return VisiterServicesParcours(ListerServicesParcours([&](const Service& s) {
                       if (!s.Principal) return false;
                       // Class 5, with a pupil in group 3, reaches its whole-class services, those
                       // of class 5 with group 3 and those of group 3 alone. Without avecGroupes
                       // only the first sort remains.
                       if (s.Classe == classe) return avecGroupes || s.Groupe == 0;
                       return s.Classe == 0 && ContientServicesParcours(groupes, s.Groupe);
                   }),
                   rappel, donnees);
}

bool ClassesParcourirServices(const std::vector<uint32_t>& classes, RappelService rappel, void* donnees) {
    // The services are read once and shared out between the classes, where calling the walk of one
    // class repeatedly would read the table again for each.
    std::map<uint32_t, std::vector<uint32_t>> propres;
    std::map<uint32_t, std::vector<uint32_t>> parGroupe;  // the group services, by group
    // Opens an entry for each class asked for; the walk below looks classes up with find, so
    // services of other classes are dropped.
    for (uint32_t c : classes)
        if (c) propres[c];
    ParcourirNumeros(T_ServicesParcours(), [&] {
        const Service& s = C_ServicesParcours();
        if (!s.Principal) return false;
        if (s.Classe == 0 && s.Groupe != 0) {
            parGroupe[s.Groupe].push_back(NumServicesParcours());
        } else if (auto it = propres.find(s.Classe); it != propres.end()) {
            it->second.push_back(NumServicesParcours());
        }
        return false;
    });
    TPositionSauvee groupes(UniteGroupes().Table());
    for (uint32_t classe : classes) {
        if (classe == 0) continue;
        // A copy, since the groups' services are added to it: a class named twice in the argument
        // must start from its own services again, and is visited twice. A group's service is
        // likewise visited once for each class that has pupils in the group.
        std::vector<uint32_t> numeros = propres[classe];
        for (const auto& [groupe, services] : parGroupe)
            if (CompterElevesClasseDansGroupe(classe, groupe, DebutAnnee(), FinAnnee()) > 0)
                numeros.insert(numeros.end(), services.begin(), services.end());
        // In record order, as the walk of one class gives them.
        std::sort(numeros.begin(), numeros.end());
        // Each class is finished before the next begins, and a callback that answers true ends the
        // walk for the classes left too.
        if (VisiterServicesParcours(numeros, rappel, donnees)) return true;
    }
    return false;
}

namespace {
// The main services in record order, with what the walks below select them by, and the positions
// of those of each class, group and attachment.
struct IndexServices {
    struct Entree {
        uint32_t Numero, Classe, Groupe;
    };
    std::vector<Entree> Services;
    // The values are positions in Services, not record numbers. ParRattachement is keyed by the
    // Ident of the service attached to, while the other two are keyed by record numbers.
    std::map<uint32_t, std::vector<size_t>> ParClasse, ParGroupe, ParRattachement;
};
bool IndexServicesOuvert = false;
std::unique_ptr<IndexServices> IndexServicesGarde;

const IndexServices* IndexDesServices() {
    // The index exists only while a GardeIndexServices is open. Null tells the walks to read the
    // table, and they must then find the same services.
    if (!IndexServicesOuvert) return nullptr;
    // Built on the first request, and again on the first one after OublierIndexServices has
    // dropped it; opening a guard costs no walk by itself.
    if (!IndexServicesGarde) {
        auto index = std::make_unique<IndexServices>();
        ParcourirNumeros(T_ServicesParcours(), [&] {
            const Service& s = C_ServicesParcours();
            if (!s.Principal) return false;
            const size_t i = index->Services.size();
            // Entries are added as the walk meets the records, so ascending positions are in
            // record order; NumerosIndexes sorts positions on that ground.
            index->Services.push_back({NumServicesParcours(), s.Classe, s.Groupe});
            if (s.Classe) index->ParClasse[s.Classe].push_back(i);
            if (s.Groupe) index->ParGroupe[s.Groupe].push_back(i);
            if (s.Rattachement) index->ParRattachement[s.Rattachement].push_back(i);
            return false;
        });
        // Kept only once complete, so an exception during the walk leaves no partial index behind.
        IndexServicesGarde = std::move(index);
    }
    return IndexServicesGarde.get();
}

// The numbers at the positions, in record order, each once.
std::vector<uint32_t> NumerosIndexes(const IndexServices& index, std::vector<size_t> positions) {
    std::sort(positions.begin(), positions.end());
    // unique drops only neighbours that are equal, hence the sort before it: positions 4, 1, 4
    // become 1, 4. A service reached by both its class and its group comes in twice.
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    std::vector<uint32_t> numeros;
    for (size_t i : positions) numeros.push_back(index.Services[i].Numero);
    return numeros;
}

const std::vector<size_t>& PositionsDe(const std::map<uint32_t, std::vector<size_t>>& par, uint32_t cle) {
    // Static, so that the reference returned for an unknown key stays valid after the call.
    static const std::vector<size_t> aucune;
    const auto it = par.find(cle);
    return it != par.end() ? it->second : aucune;
}
} // namespace

// One name for the three subscriptions, so that a single Desabonner ends them all.
constexpr const char* kAbonneIndexServices = "IndexServices";

// The guard follows the services' events for its own life, whatever resets the module's.
GardeIndexServices::GardeIndexServices() : premiere_(!IndexServicesOuvert) {
    // Guards may be nested: the first one opens the index and subscribes, the inner ones do
    // nothing here or in their destructor. The index therefore lasts until the guard that opened
    // it goes, which must be the last to go.
    if (!premiere_) return;
    IndexServicesOuvert = true;
    EvenementsTable& services = EvenementsDe(".SER");
    // Any creation, change or deletion of a service drops the whole index, with no attempt to
    // update it; the next walk that asks for it builds it anew.
    services.AbonnerCreation(kAbonneIndexServices, [](uint32_t) { OublierIndexServices(); });
    services.AbonnerModification(kAbonneIndexServices, ChampModifie::Enregistrement, [](uint32_t, const Modification&) { OublierIndexServices(); });
    services.AbonnerSuppression(kAbonneIndexServices, [](uint32_t) { OublierIndexServices(); });
}
GardeIndexServices::~GardeIndexServices() {
    // Only the guard that opened the index closes it; an inner one would otherwise take it from
    // the code still running under the outer guard.
    if (!premiere_) return;
    EvenementsEnregistrements.Desabonner(kAbonneIndexServices);
    IndexServicesOuvert = false;
    IndexServicesGarde.reset();
}
// Pointers obtained from IndexDesServices() die here, and a callback that changes a service brings
// this about in the middle of a walk. So the walks copy the record numbers out with NumerosIndexes
// before the first callback and do not use the index afterwards.
void OublierIndexServices() { IndexServicesGarde.reset(); }

bool EleveParcourirServices(RappelService rappel, void* donnees, double debut, double fin) {
    const uint32_t eleve = ElevesVoisins().NumeroCourant();
    if (eleve == 0) return false;
    const std::vector<uint32_t> classes = ClassesDeLEleveEntreDates(eleve, debut, fin);
    Collecte groupes;
    {
        TPositionSauvee position(UniteGroupes().Table());
        EleveParcourirGroupes(CollecterGroupeCourant, &groupes, false, debut, fin);
    }
    // A whole-class service needs the class, a group's service the group, and a class-and-group
    // service both. For a pupil of class 5 and group 3, class 6 with group 3 is refused, class 5
    // with group 4 too, and a service with neither class nor group as well.
    const auto retenir = [&](uint32_t classe, uint32_t groupe) {
        if (groupe == 0) return classe != 0 && ContientServicesParcours(classes, classe);
        return ContientServicesParcours(groupes.Numeros, groupe) && (classe == 0 || ContientServicesParcours(classes, classe));
    };
    // Each service once, however many of the pupil's classes and groups lead to it.
    if (const IndexServices* index = IndexDesServices()) {
        std::vector<size_t> positions;
        for (uint32_t c : classes)
            for (size_t i : PositionsDe(index->ParClasse, c)) positions.push_back(i);
        for (uint32_t g : groupes.Numeros)
            for (size_t i : PositionsDe(index->ParGroupe, g)) positions.push_back(i);
        // The candidates of a class include its services for groups the pupil is not in, and those
        // of a group include other classes; the rule is applied again to each.
        std::erase_if(positions, [&](size_t i) { return !retenir(index->Services[i].Classe, index->Services[i].Groupe); });
        return VisiterServicesParcours(NumerosIndexes(*index, std::move(positions)), rappel, donnees);
    }
    // Without the index the same rule is put to each main service, so both ways give the same
    // services in the same order.
    return VisiterServicesParcours(ListerServicesParcours([&](const Service& s) { return s.Principal && retenir(s.Classe, s.Groupe); }),
                                   rappel, donnees);
}

bool EleveAProfesseurEntreDates(double debut, double fin) {
    uint32_t professeur = NumeroProfesseurCourant();
    if (professeur == 0) return false;
    // The callback asks about the family of each service, so a teacher who only has one of its
    // sub-services is found as well.
    return EleveParcourirServices([](void* p) { return ServiceEstDuProfesseur(*static_cast<uint32_t*>(p)); }, &professeur, debut, fin);
}

namespace {

// The main services of the reference subject the current pupil follows in the class, in the order
// EleveParcourirServices meets them; the professor given (0 none) keeps only those he teaches.
struct MetaMatiereEleveServicesParcours {
    uint32_t MetaMatiere = 0;
    uint32_t Classe = 0;
    uint32_t Professeur = 0;
    // Stays 0 when no service is found, which is also what the callers return for none.
    uint32_t Trouve = 0;
};

bool RetenirServiceMetaMatiereEleve(void* p) {
    auto& d = *static_cast<MetaMatiereEleveServicesParcours*>(p);
    const Service& s = C_ServicesParcours();
    // A group's service has no class and is let through: the walk has already checked that the
    // pupil is in the group. A service of another class is refused, even if the pupil followed it
    // within the dates.
    if (s.Classe != 0 && s.Classe != d.Classe) return false;
    if (ServiceDonnerMetaMatiere() != d.MetaMatiere) return false;
    if (d.Professeur != 0 && !ServiceEstDuProfesseur(d.Professeur)) return false;
    d.Trouve = NumServicesParcours();
    // Ends the walk, so the first service that fits in record order is the one kept.
    return true;
}

// The pupil's dates in the class: his membership of the class over the school year, the year itself
// when his last class of the year is another one.
uint32_t ServiceMetaMatiereEleveDansClasse(uint32_t eleve, MetaMatiereEleveServicesParcours& d) {
    if (eleve == 0 || d.MetaMatiere == 0 || d.Classe == 0 || !T_ServicesParcours()) return 0;
    const double premier = LireCalendrier().PremierJour;
    // The first day plus 364 makes 365 days, both ends included.
    double debut = premier, fin = premier + 364;
    if (LireClasseEleveEntreDates(eleve, debut, fin) == d.Classe) {
        // max and min hold the membership within the year: a pupil in the class since before the
        // first day starts on the first day, and one who joined on day 30 starts then, so services
        // he followed only earlier are not met.
        debut = std::max(debut, LireDateDebutClasseEleveEntreDates(eleve, premier, premier + 364));
        fin = std::min(fin, LireDateFinClasseEleveEntreDates(eleve, premier, premier + 364));
    }
    TPositionSauvee position(UniteEleves().Table());
    // EleveParcourirServices takes no pupil and works on the current one, so this pupil must be
    // made current first; the saved position brings the caller's back.
    if (!StockageAllerAuRecord(UniteEleves().Table(), eleve)) return 0;
    EleveParcourirServices(RetenirServiceMetaMatiereEleve, &d, debut, fin);
    return d.Trouve;
}

} // namespace

uint32_t ServiceDeMetaMatiereEleve(uint32_t metaMatiere) {
    const uint32_t eleve = ElevesVoisins().NumeroCourant();
    if (eleve == 0) return 0;
    const double premier = LireCalendrier().PremierJour;
    // Professeur keeps its 0, so the service is found whoever teaches it.
    MetaMatiereEleveServicesParcours d;
    d.MetaMatiere = metaMatiere;
    d.Classe = LireClasseEleveEntreDates(eleve, premier, premier + 364);
    return ServiceMetaMatiereEleveDansClasse(eleve, d);
}

bool ProfesseurEnseigneMetaMatiereEleve(uint32_t professeur, uint32_t metaMatiere, uint32_t eleve, uint32_t classe) {
    if (professeur == 0) return false;
    MetaMatiereEleveServicesParcours d;
    d.MetaMatiere = metaMatiere;
    d.Classe = classe;
    d.Professeur = professeur;
    return ServiceMetaMatiereEleveDansClasse(eleve, d) != 0;
}

bool ProfesseurParcourirServices(uint32_t professeur, RappelService rappel, void* donnees) {
    if (professeur == 0) return false;
    // A set removes duplicates and gives record order at once; two sub-services of one teacher
    // under the same parent would otherwise bring each other in twice.
    std::set<uint32_t> numeros;
    for (uint32_t n : ListerServicesParcours([professeur](const Service& s) { return s.Professeur == professeur; })) {
        numeros.insert(n);
        Service r;
        if (LireServicesParcours(n, r) && !r.Principal)
            for (uint32_t soeur : SousServicesDe(r.Pere, r.Genre)) numeros.insert(soeur);
    }
    const TableVoisine& profs = ProfesseursVoisins();
    TPositionSauvee position(T_ServicesParcours());
    for (uint32_t n : numeros) {
        if (!AllerServicesParcours(n)) continue;
        // A callback may move the teachers' cursor, so it is saved and put back around each call.
        // The answer is held in stop so that the position is restored before leaving the loop.
        profs.SauverPosition();
        const bool stop = rappel(donnees);
        profs.RestaurerPosition();
        if (stop) return true;
    }
    return false;
}

bool MatiereParcourirServices(uint32_t matiere, RappelService rappel, void* donnees) {
    if (matiere == 0) return false;
    return VisiterServicesParcours(ListerServicesParcours([matiere](const Service& s) { return MatiereDe(s) == matiere; }), rappel, donnees);
}

bool GroupeParcourirServices(RappelService rappel, void* donnees, bool avecClasse) {
    const uint32_t groupe = StockageNumeroRecordCourant(UniteGroupes().Table());
    if (groupe == 0) return false;
    // The group is the current one, and its number is read before the walk. avecClasse adds the
    // class-and-group services to those of the group alone.
    return VisiterServicesParcours(ListerServicesParcours([&](const Service& s) { return s.Principal && s.Groupe == groupe && (avecClasse || s.Classe == 0); }),
                   rappel, donnees);
}

bool GroupeParcourirServicesSansClasse(RappelService rappel, void* donnees) { return GroupeParcourirServices(rappel, donnees, false); }

bool ServicesParcourir(RappelService rappel, void* donnees) {
    // No filter at all: sub-services are visited as well as main ones.
    return VisiterServicesParcours(ListerServicesParcours([](const Service&) { return true; }), rappel, donnees);
}

std::vector<uint32_t> ServicesDansLOrdreDeLIndex() {
    std::vector<uint32_t> numeros;
    // The two conditions accept everything, so the index is not cut short. The numbers come in the
    // order of index 1 and are deliberately not sorted, unlike the lists of the walks above.
    ParcourirIndex(T_ServicesParcours(), 1, false, false, [] { return true; }, [] { return true; }, [&] {
        numeros.push_back(NumServicesParcours());
        return false;
    });
    return numeros;
}

bool ServiceParcourirSousServices(RappelService rappel, void* donnees) {
    if (NumServicesParcours() == 0) return false;
    return VisiterServicesParcours(SousServicesCourants(), rappel, donnees);
}

bool ServiceParcourirSousServicesImbriques(RappelService rappel, void* donnees) {
    return ServiceParcourirSousServices(rappel, donnees);
}

bool ServiceParcourirSousServicesDansPeriode(RappelService rappel, void* donnees, bool actifsSeuls, uint32_t periode) {
    if (NumServicesParcours() == 0) return false;
    std::vector<uint32_t> numeros;
    for (uint32_t sous : SousServicesCourants())
        if (!actifsSeuls || Actif(sous, periode)) numeros.push_back(sous);
    return VisiterServicesParcours(numeros, rappel, donnees);
}

bool ServiceParcourirRattaches(RappelService rappel, void* donnees) {
    if (NumServicesParcours() == 0) return false;
    const uint32_t ident = C_ServicesParcours().Ident;
    // Both ways select the main services whose Rattachement is this Ident, in record order; the
    // index only saves the walk of the table.
    if (const IndexServices* index = IndexDesServices())
        return VisiterServicesParcours(NumerosIndexes(*index, PositionsDe(index->ParRattachement, ident)), rappel, donnees);
    return VisiterServicesParcours(ListerServicesParcours([ident](const Service& s) { return s.Principal && s.Rattachement == ident; }), rappel, donnees);
}

bool ServiceParcourirEleves(RappelService rappel, void* donnees, double debut, double fin) {
    if (NumServicesParcours() == 0) return false;
    // A copy, so that the class and group stay those of this service while the pupils are looked
    // up and the callbacks run.
    const Service s = C_ServicesParcours();
    std::vector<uint32_t> eleves;
    if (s.Groupe) {
        TPositionSauvee position(UniteGroupes().Table());
        // The list is made for the current group, hence the move; if the group cannot be reached
        // there are no pupils to visit.
        if (StockageAllerAuRecord(UniteGroupes().Table(), s.Groupe)) GroupeListerElevesEntreDates(eleves, debut, fin);
        if (s.Classe)
            std::erase_if(eleves, [&](uint32_t e) { return !ContientServicesParcours(ClassesDeLEleveEntreDates(e, debut, fin), s.Classe); });
    } else if (s.Classe) {
        eleves = ElevesDeClasseEntreDates(s.Classe, debut, fin);
    }
    // Sorted so that unique can drop repeats: each pupil is visited once, in the order of his
    // number.
    std::sort(eleves.begin(), eleves.end());
    eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
    const TableVoisine& t = ElevesVoisins();
    // The functions of this neighbouring table may be unset, so each is tested before use. The
    // number is also noted, as a second way back when there is no RestaurerPosition.
    if (t.SauverPosition) t.SauverPosition();
    const uint32_t garde = t.NumeroCourant ? t.NumeroCourant() : 0;
    bool stop = false;
    for (uint32_t e : eleves)
        if (t.AllerA && t.AllerA(e) && rappel(donnees)) {
            stop = true;
            break;
        }
    if (t.RestaurerPosition) t.RestaurerPosition();
    else if (t.AllerA) t.AllerA(garde);
    return stop;
}

bool ServicesDeLaClasseParcourir(RappelService rappel, void* donnees) {
    if (NumServicesParcours() == 0 || C_ServicesParcours().Classe == 0) return false;
    const uint32_t classe = C_ServicesParcours().Classe, moi = NumServicesParcours();
    std::vector<uint32_t> numeros = ListerServicesParcours([classe](const Service& s) { return s.Principal && s.Classe == classe && s.Groupe == 0; });
    // The current service is left out, so the callback gets only the others. When the current one
    // has a group it is not in the list, and erase changes nothing.
    std::erase(numeros, moi);
    return VisiterServicesParcours(numeros, rappel, donnees);
}

bool ParcourirServicesDeSurMatiere(uint32_t surMatiere, RappelService rappel, void* donnees) {
    if (surMatiere == 0) return false;
    return VisiterServicesParcours(ListerServicesParcours([surMatiere](const Service& s) { return s.Principal && s.Regroupement == surMatiere; }), rappel, donnees);
}

bool ServicesParcourirRelationMatiereMef(uint32_t relation, RappelService rappel, void* donnees) {
    if (relation == 0) return false;
    return VisiterServicesParcours(ListerServicesParcours([relation](const Service& s) { return s.Principal && s.RelationMatiereMef == relation; }), rappel,
                   donnees);
}

// ---- Placement actions

namespace {
// The current service's class and the classes its scheme also passes through: the services
// attached to a main whole-class service, the sub-services of a service without class.
std::vector<uint32_t> ClassesPourGenres() {
    std::vector<uint32_t> classes;
    if (NumServicesParcours() == 0) return classes;
    const Service s = C_ServicesParcours();
    std::vector<uint32_t> autres;
    if (s.Classe) {
        classes.push_back(s.Classe);
        // A class-and-group service or a sub-service answers with its own class alone; only a main
        // service for the whole class looks at those attached to it.
        if (s.Principal && !s.Groupe) {
            const uint32_t ident = s.Ident;
            autres = ListerServicesParcours([ident](const Service& r) { return r.Principal && r.Rattachement == ident; });
        }
    } else {
        // its sub-services, and the class-and-group services a group service is the parent of
        autres = SousServicesCourants();
        if (s.Groupe) {
            const uint32_t ident = s.Ident, groupe = s.Groupe;
            for (uint32_t n : ListerServicesParcours([=](const Service& r) { return r.Principal && r.Classe && r.Groupe == groupe && r.Pere == ident; }))
                autres.push_back(n);
        }
    }
    // A class can appear more than once. That does no harm to the two callers: one puts the result
    // in a set, the other stops at the first match.
    for (uint32_t n : autres) {
        Service r;
        if (LireServicesParcours(n, r) && r.Classe) classes.push_back(r.Classe);
    }
    return classes;
}
uint8_t GenreDeClasse(uint32_t classe) { return LireGenreNotationClasse(classe); }
} // namespace

void ServiceAjouterGenresPeriodes(std::set<uint8_t>& genres) {
    for (uint32_t classe : ClassesPourGenres())
        if (const uint8_t genre = GenreDeClasse(classe)) genres.insert(genre);
}

bool ServiceClasseSuitGenrePeriode(const SelectionPeriode& calcul) {
    // The filter acts only when Genre is 2 and the word gives kind 1 or 2; in other cases the
    // service passes. Once it acts, a service for which no class is found is refused.
    if (calcul.Genre != 2) return true;
    const uint8_t genre = GenreDuMot(calcul.MotGenre);
    if (genre != 1 && genre != 2) return true;
    for (uint32_t classe : ClassesPourGenres())
        if (GenreDeClasse(classe) == genre) return true;
    return false;
}

namespace {
// The subjects of the services the pupil follows over the school year, each once; the pupils' and
// services' cursors kept.
std::vector<uint32_t> MatieresSuiviesDansLAnnee(uint32_t eleve) {
    std::vector<uint32_t> matieres;
    TTableStockage* eleves = UniteEleves().Table();
    if (!eleves || !T_ServicesParcours() || eleve == 0) return matieres;
    TPositionSauvee position(eleves);
    if (!StockageAllerAuRecord(eleves, eleve)) return matieres;
    const double debut = PremiereDateAnneeRelations();
    EleveParcourirServices([](void* p) {
        auto& liste = *static_cast<std::vector<uint32_t>*>(p);
        const uint32_t m = ServiceDonnerMatiere();
        if (m && !ContientServicesParcours(liste, m)) liste.push_back(m);
        // False lets the walk reach each service the pupil follows; several services of one
        // subject leave it once in the list.
        return false;
    }, &matieres, debut, debut + 364);
    return matieres;
}
// Each subject goes to the list of its language: 1 to 3 as `rang` reads it, 0 none.
template <class Rang>
void RepartirLangues(uint32_t eleve, std::vector<uint32_t>* listes[3], Rang rang) {
    TTableStockage* t = UniteMatieres().Table();
    if (!t) return;
    TPositionSauvee position(t);
    for (uint32_t m : MatieresSuiviesDansLAnnee(eleve)) {
        if (!StockageAllerAuRecord(t, m)) continue;
        const int r = rang(MatiereCourante());
        // The rank less one is the place in the array: rank 2 goes to listes[1]. The lists are not
        // emptied first, so subjects already in them stay and are not repeated.
        if (r >= 1 && r <= 3 && !ContientServicesParcours(*listes[r - 1], m)) listes[r - 1]->push_back(m);
    }
}
int RangLangue(const std::string& texte) {
    for (int r = 1; r <= 3; ++r)
        if (texte == "LV" + std::to_string(r)) return r;
    return 0;
}
} // namespace

void CollecterMatieresLanguesEleve(std::vector<uint32_t>& lv1, std::vector<uint32_t>& lv2, std::vector<uint32_t>& lv3,
                                   uint32_t eleve) {
    std::vector<uint32_t>* listes[3] = {&lv1, &lv2, &lv3};
    // Reads the rank from the name of the reference subject, where EleveListerMatieresLangues
    // reads the subject's own code. A subject of code ANG whose reference subject is named LV1 is
    // ranked here and not there.
    RepartirLangues(eleve, listes, [](const Matiere& m) {
        TTableStockage* metas = UniteMetaMatieres().Table();
        if (!metas || m.MetaMatiere == 0) return 0;
        TPositionSauvee position(metas);
        return StockageAllerAuRecord(metas, m.MetaMatiere) ? RangLangue(MetaMatiereCourante().Nom.Texte()) : 0;
    });
}

void EleveListerMatieresLangues(std::vector<uint32_t>& lv1, std::vector<uint32_t>& lv2, std::vector<uint32_t>& lv3,
                                uint32_t eleve) {
    std::vector<uint32_t>* listes[3] = {&lv1, &lv2, &lv3};
    RepartirLangues(eleve, listes, [](const Matiere& m) { return RangLangue(m.Code.Texte()); });
}

bool ServiceSupprimerSiClasse(uint32_t classe) {
    if (NumServicesParcours() == 0 || C_ServicesParcours().Classe != classe) return NumServicesParcours() != 0;
    SupprimerServiceCourant();
    return false;
}

bool ServiceRemplacerClasse(uint32_t classe) {
    if (NumServicesParcours() == 0) return false;
    Service r = C_ServicesParcours();
    // Class 0 means that the service goes. A sub-service is not moved by itself: it takes the new
    // class with its main service, further down.
    if (classe == 0 || !r.Principal) {
        if (classe == 0) SupprimerServiceCourant();
        return false;
    }
    const uint32_t numero = NumServicesParcours();
    r.Classe = classe;
    if (!ServiceModifier(r)) {
        // When the new class is refused, the service is deleted instead. The move back to its
        // number comes first, so that the deletion falls on this service wherever the attempt left
        // the cursor.
        AllerServicesParcours(numero);
        SupprimerServiceCourant();
        return false;
    }
    // Done after the main service has been accepted. Ident and Genre are unchanged in r, so its
    // sub-services are still found with them.
    ModifierSousServices(r, [classe](Service& s) { s.Classe = classe; });
    return true;
}

bool ServiceCopierPourClasse(uint32_t classe) {
    if (NumServicesParcours() == 0 || !C_ServicesParcours().Principal || classe == 0) return false;
    Service r = C_ServicesParcours();
    // Listed before the copy is created, because the creation makes the new service current.
    const std::vector<uint32_t> sous = SousServicesDe(r.Ident, r.Genre);
    const bool sonProprePere = r.Pere == r.Ident;
    r.Classe = classe;
    // A service that is its own parent must not hand its Ident to the copy, which would then hang
    // from the original; 0 is passed instead. Any other parent is kept, and the attachment is not
    // copied.
    r.Pere = sonProprePere ? 0 : r.Pere;
    r.Rattachement = 0;
    if (!ServicesCreer(r, nullptr, false)) return false;
    const uint32_t copie = NumServicesParcours();
    for (uint32_t n : sous) {
        Service s;
        // Each sub-service is made anew under the copy from its sub-subject. On success it is the
        // current service, which the comparison of teachers below relies on; of its other fields,
        // only the teacher is then brought over.
        if (!LireServicesParcours(n, s) || !CreerSousService(copie, s.Matiere, 256)) continue;
        if (C_ServicesParcours().Professeur != s.Professeur) {
            Service x = C_ServicesParcours();
            x.Professeur = s.Professeur;
            ServiceModifier(x);
        }
    }
    // The sub-services have moved the cursor; on success the caller finds the new main service
    // current.
    return AllerServicesParcours(copie);
}

// ---- A group's services and the classes of its pupils

namespace {
// The main services of the group given with the class (0: those without a class).
std::vector<uint32_t> ServicesGroupeClasse(uint32_t groupe, uint32_t classe) {
    return ListerServicesParcours([groupe, classe](const Service& s) { return s.Principal && s.Groupe == groupe && s.Classe == classe; });
}

void CopierServicesGroupePour(uint32_t groupe, uint32_t classe) {
    // The list is taken before the first copy, so the services created here are not copied in
    // turn.
    for (uint32_t service : ServicesGroupeClasse(groupe, 0))
        if (AllerServicesParcours(service)) ServiceCopierPourClasse(classe);
}
} // namespace

void RealignerServicesGroupe(uint32_t groupe, const std::vector<uint32_t>& quittees, const std::vector<uint32_t>& rejointes) {
    if (!T_ServicesParcours() || groupe == 0) return;
    TPositionSauvee position(T_ServicesParcours());
    for (size_t i = 0; i < std::max(quittees.size(), rejointes.size()); ++i) {
        // The two lists are paired by position, the shorter one being filled with 0. With classes
        // 5 and 6 left and 7 joined, the services of class 5 move to 7 and those of 6 get class 0,
        // which deletes them. With none left and 8 joined, the group's services are copied for
        // class 8.
        const uint32_t quittee = i < quittees.size() ? quittees[i] : 0, rejointe = i < rejointes.size() ? rejointes[i] : 0;
        if (quittee != 0) {
            for (uint32_t service : ServicesGroupeClasse(groupe, quittee))
                if (AllerServicesParcours(service)) ServiceRemplacerClasse(rejointe);
        } else if (rejointe != 0) {
            CopierServicesGroupePour(groupe, rejointe);
        }
    }
}

void SupprimerServicesGroupeClasse(uint32_t groupe, uint32_t classe) {
    // Class 0 must be refused here: ServicesGroupeClasse reads it as the services without a class,
    // and the loop would delete the group's own.
    if (!T_ServicesParcours() || groupe == 0 || classe == 0) return;
    TPositionSauvee position(T_ServicesParcours());
    for (uint32_t service : ServicesGroupeClasse(groupe, classe))
        if (AllerServicesParcours(service)) SupprimerServiceCourant();
}

void SuivreAppartenancesGroupe(uint32_t eleve, uint32_t groupe) {
    if (groupe == 0) return;
    const double debut = DebutAnnee(), fin = FinAnnee();
    // Once the group has pupils in the year, its links to classes are removed, before the services
    // are looked at and even when there is no table of services.
    if (UniteRelationsGroupeClasse().Table() && GroupeAEleves(groupe, debut, fin)) SupprimerRelationsGroupeClasseDuGroupe(groupe);
    if (!T_ServicesParcours()) return;
    TPositionSauvee position(T_ServicesParcours());
    for (uint32_t classe : ClassesDeLEleveEntreDates(eleve, debut, fin)) {
        // The count is made on the memberships as they stand, so the pupil's change must be
        // recorded before this call. If he was the last of class 5 in the group, the services of
        // class 5 with the group go; if he is the first, the group's services are copied for class
        // 5. Otherwise nothing changes.
        if (CompterElevesClasseDansGroupe(classe, groupe, debut, fin) == 0) {
            SupprimerServicesGroupeClasse(groupe, classe);
        } else if (ServicesGroupeClasse(groupe, classe).empty()) {
            CopierServicesGroupePour(groupe, classe);
        }
    }
}

// ---- One-field setters

bool ServiceModifierOrdre(int32_t ordre) { return ChampCourant(CM_MODIFIER_ORDRE_REGROUPEMENT_SERVICE, offsetof(Service, Ordre), ordre); }
bool ServiceModifierSousOrdre(int32_t sousOrdre) {
    return ChampCourant(CM_MODIFIER_SOUS_ORDRE_REGROUPEMENT_SERVICE, offsetof(Service, SousOrdre), sousOrdre);
}
bool ServiceModifierAfficherMoyenneRegroupement(bool afficher) {
    return ChampCourant(CM_MODIFIER_MOYENNE_REGROUPEMENT_SERVICE, offsetof(Service, AfficherMoyenneRegroupement), uint8_t(afficher));
}
bool ServiceModifierSaisieAppreciation(bool saisie) {
    return ChampCourant(CM_MODIFIER_SAISIE_APPRECIATION_SERVICE, offsetof(Service, SaisieAppreciationSousServices), uint8_t(saisie));
}
bool ModifierOptionnelService(bool optionnel) {
    return ChampCourant(CM_MODIFIER_OPTIONNEL_SERVICE, offsetof(Service, Facultatif), uint8_t(optionnel));
}
bool ModifierVolumeService(uint32_t places) {
    return ChampCourant(CM_MODIFIER_VOLUME_HORAIRE_SERVICE, offsetof(Service, VolumeHoraire), places);
}
bool ModifierVolumeHoraireService(uint32_t places) { return ModifierVolumeService(places); }
bool ServiceModifierOrdreDansReleve(int32_t ordre) {
    return ChampCourant(CM_MODIFIER_ORDRE_DANS_RELEVE_SERVICE, offsetof(Service, OrdreDansReleve), ordre);
}
bool ServiceModifierVisibiliteDansReleve(bool visible) {
    return ChampCourant(CM_MODIFIER_VISIBILITE_DANS_RELEVE_SERVICE, offsetof(Service, VisibleDansReleve), uint8_t(visible));
}

bool AffecterRattachementService(uint32_t service) {
    if (NumServicesParcours() == 0 || service == NumServicesParcours()) return false;
    uint32_t ident = 0;
    // The argument is a record number, but the field stores an Ident, so it is translated here:
    // record 7 of Ident 40 stores 40. Number 0 clears the attachment, while a number without a
    // service, or the current service itself, is refused.
    if (service && (ident = ServiceIdent(service)) == 0) return false;
    return ChampCourant(CM_AFFECTER_RATTACHEMENT_SERVICE, offsetof(Service, Rattachement), ident);
}

int EffacerSurMatiereService(uint32_t surMatiere) {
    if (NumServicesParcours() == 0) return 0;
    Service r = C_ServicesParcours();
    // The number is written as given: 0 takes the service out of its grouping and another one puts
    // it in that grouping. The sub-services of a main service follow.
    r.Regroupement = surMatiere;
    ServiceModifier(r);
    if (r.Principal) ModifierSousServices(r, [surMatiere](Service& s) { s.Regroupement = surMatiere; });
    return 0;
}

// ---- Changes of sets

void ServicesModifierOptionnel(const std::vector<uint32_t>& services, bool optionnel) {
    ChampsListe(CM_MODIFIER_OPTIONNEL_TABLEAU_SERVICE, services, offsetof(Service, Facultatif), uint8_t(optionnel));
}

void ServiceAppliquerOptionsParDefaut(Service& r, uint32_t sousServices, uint32_t professeursSousServices) {
    const uint8_t* p = ParamServiceParDefaut;
    r.AfficherSousServices = p[0];
    r.AfficherMoyennesSousServices = p[1];
    r.AfficherMoyenneMatiere = p[2];
    r.SaisieAppreciationSousServices = p[3];
    r.AfficherSousMatieres = p[9];
    r.AfficherSousMatiereEtEnseignant = p[10];
    // The teachers' options have three cases: no sub-service, sub-services with fewer than two
    // teachers, and several teachers. With 3 sub-services and 2 teachers, p[4], p[7] and p[8]
    // apply. In the first two cases the options for the sub-services' teachers keep the values r
    // came with.
    if (sousServices == 0) {
        r.AfficherEnseignantResponsable = p[5];
    } else if (professeursSousServices < 2) {
        r.AfficherEnseignantResponsable = p[6];
    } else {
        r.AfficherEnseignantResponsable = p[4];
        r.AfficherEnseignantsSurMemeLigne = p[7];
        r.AfficherEnseignantsSousServices = p[8];
    }
}

void AppliquerParametresServicesParDefaut() {
    // Services with their own presentation are left out; only main services are concerned.
    const std::vector<uint32_t> principaux = ListerServicesParcours([](const Service& s) { return s.Principal && s.Personnalise == 0; });
    if (principaux.empty()) return;
    TPositionSauvee position(T_ServicesParcours());
    TCommandeEnCours cmd(CM_APPLIQUER_PARAMETRES_DEFAUT_SERVICE);
    TCrochetTable crochet;
    for (uint32_t n : principaux) {
        if (!AllerServicesParcours(n)) continue;
        Service r = C_ServicesParcours();
        const std::vector<uint32_t> sous = SousServicesDe(r.Ident, r.Genre);
        std::set<uint32_t> professeurs;
        for (uint32_t s : sous) {
            Service x;
            if (LireServicesParcours(s, x) && x.Professeur) professeurs.insert(x.Professeur);
        }
        ServiceAppliquerOptionsParDefaut(r, uint32_t(sous.size()), uint32_t(professeurs.size()));
        // Compares with the record still current, so it relies on SousServicesDe and
        // LireServicesParcours having put the cursor back. A service that already has the defaults
        // is not written.
        if (std::memcmp(&r, &C_ServicesParcours(), sizeof r) != 0) ServiceModifier(r);
    }
}

namespace {
void AppliquerPresentation(Service& r, const PresentationService& p) {
    r.Ordre = p.Ordre;
    r.SousOrdre = p.SousOrdre;
    // The presentation names the grouping by its Ident and the service by its number, so it is
    // translated here; 0 means no grouping.
    r.Regroupement = p.IdentRegroupement ? SurMatieresVoisines().NumeroParIdent(p.IdentRegroupement) : 0;
    r.EstRegroupe = p.EstRegroupe;
    r.AfficherSousServices = p.AfficherSousServices;
    r.AfficherMoyennesSousServices = p.AfficherMoyennesSousServices;
    r.AfficherMoyenneMatiere = p.AfficherMoyenneMatiere;
    r.AfficherMoyenneRegroupement = p.AfficherMoyenneRegroupement;
    r.SaisieAppreciationSousServices = p.SaisieAppreciationSousServices;
    r.AfficherEnseignantResponsable = p.AfficherEnseignantResponsable;
    r.AfficherEnseignantsSousServices = p.AfficherEnseignantsSousServices;
    r.AfficherEnseignantsSurMemeLigne = p.AfficherEnseignantsSurMemeLigne;
    r.AfficherSousMatiereEtEnseignant = p.AfficherSousMatiereEtEnseignant;
    r.AfficherSousMatieres = p.AfficherSousMatieres;
    r.Personnalise = p.Personnalise;
}
} // namespace

bool ServicesDifferentsDePresentation(const std::vector<uint32_t>& services, const PresentationService& p) {
    for (uint32_t n : services) {
        Service r;
        if (!LireServicesParcours(n, r)) continue;
        Service voulu = r;
        // The same function serves the comparison and the writing, so a field added to
        // AppliquerPresentation is taken into account by both.
        AppliquerPresentation(voulu, p);
        if (std::memcmp(&r, &voulu, sizeof r) != 0) return true;
    }
    return false;
}

bool ServicesAppliquerPresentation(const std::vector<uint32_t>& services, const PresentationService& p) {
    // When no service would change, the result is true and no command is opened.
    if (!ServicesDifferentsDePresentation(services, p)) return true;
    TPositionSauvee position(T_ServicesParcours());
    TCommandeEnCours cmd(CM_APPLIQUER_PRESENTATION_TABLEAU_SERVICE);
    TCrochetTable crochet;
    bool ok = true;
    for (uint32_t n : services) {
        if (!AllerServicesParcours(n)) continue;
        Service r = C_ServicesParcours();
        AppliquerPresentation(r, p);
        ok = ServiceModifier(r);
    }
    return ok;
}

void ServicesModifierAfficherMoyenneRegroupement(const std::vector<uint32_t>& services, bool afficher) {
    ChampsListe(CM_MODIFIER_MOYENNE_REGROUPEMENT_TABLEAU_SERVICE, services, offsetof(Service, AfficherMoyenneRegroupement),
                uint8_t(afficher));
}

bool ServicesModifierOrdreDansReleve(const std::vector<uint32_t>& services, int32_t ordre) {
    return !ChampsListe(CM_MODIFIER_ORDRE_DANS_RELEVE_TABLEAU_SERVICE, services, offsetof(Service, OrdreDansReleve), ordre);
}

void ServicesModifierVisibiliteDansReleve(const std::vector<uint32_t>& services, bool visible) {
    ChampsListe(CM_MODIFIER_VISIBILITE_DANS_RELEVE_TABLEAU_SERVICE, services, offsetof(Service, VisibleDansReleve), uint8_t(visible));
}

void ServicesAppliquerParametrageClasse(uint32_t classeModele, const std::vector<uint32_t>& classes) {
    struct Ecriture {
        uint32_t Numero;
        int32_t Ordre;
        uint8_t Visible;
    };
    // The values are all worked out before the first write, so the services written do not
    // influence those still to be compared, and no command is opened when nothing differs.
    std::vector<Ecriture> ecritures;
    for (uint32_t classe : classes) {
        if (classe == 0 || classe == classeModele) continue;
        for (uint32_t n : ListerServicesParcours([classe](const Service& s) { return s.Principal && s.Classe == classe; })) {
            Service r;
            if (!LireServicesParcours(n, r)) continue;
            // Values for a subject the model class does not have. If the model gives subject 3
            // order 2 and visible 0, the services of subject 3 get 2 and 0, and those of subject
            // 9, absent from the model, get -1 and 1.
            int32_t ordre = -1;
            uint8_t visible = 1;
            const std::vector<uint32_t> modele =
                ListerServicesParcours([&](const Service& s) { return s.Principal && s.Classe == classeModele && s.Matiere == r.Matiere; });
            Service m;
            // When the model class has several main services of the subject, with a group or
            // without, the first in record order serves as the model.
            if (!modele.empty() && LireServicesParcours(modele.front(), m)) {
                ordre = m.OrdreDansReleve;
                visible = m.VisibleDansReleve;
            }
            if (r.OrdreDansReleve != ordre || r.VisibleDansReleve != visible) ecritures.push_back({n, ordre, visible});
        }
    }
    if (ecritures.empty()) return;
    TPositionSauvee position(T_ServicesParcours());
    TCommandeEnCours cmd(CM_APPLIQUER_PARAMETRAGE_SERVICE_CLASSE);
    TCrochetTable crochet;
    for (const Ecriture& e : ecritures) {
        if (!AllerServicesParcours(e.Numero)) continue;
        Service r = C_ServicesParcours();
        r.OrdreDansReleve = e.Ordre;
        r.VisibleDansReleve = e.Visible;
        ServiceModifier(r);
    }
}

void ServiceAffecterCoefficientClasse(uint16_t coefficient, uint32_t periode) {
    if (NumServicesParcours() == 0) return;
    const Service s = C_ServicesParcours();
    const uint32_t matiere = MatiereDe(s);
    // A group service's classes are those of the class-and-group services hanging from it.
    std::vector<uint32_t> classes;
    if (s.Classe) {
        classes.push_back(s.Classe);
    } else {
        for (uint32_t n : ListerServicesParcours([&](const Service& x) { return x.Principal && x.Pere == s.Ident && x.Ident != s.Ident && x.Classe; })) {
            Service r;
            if (LireServicesParcours(n, r) && !ContientServicesParcours(classes, r.Classe)) classes.push_back(r.Classe);
        }
    }
    // Classes the period excludes are taken out first; if none is left, no command is opened.
    std::erase_if(classes, [periode](uint32_t c) {
        return NotesDonnees.PeriodeExclutClasse(periode, c);
    });
    if (classes.empty()) return;
    TCommandeEnCours cmd(CM_MODIFIER_COEFFICIENT_TABLEAU_SERVICE);
    TCrochetTable crochet;
    // The coefficient is recorded for the class, subject and period and not in the service itself.
    // The subject comes from MatiereDe, so a sub-service writes to the subject its sub-subject
    // belongs to.
    for (uint32_t c : classes) NotesDonnees.EcrireCoefficientClasse(c, matiere, periode, coefficient);
}

// ---- Deletions

void ServicesSupprimer(LongSet& services) {
    TPositionSauvee position(T_ServicesParcours());
    TraiterEnsemble(services, [](uint32_t n) {
        // A sub-service gone with its main service is deleted too.
        if (!AllerServicesParcours(n)) return false;
        // True reports a service that could not be deleted. SupprimerServicesSelection depends on
        // the set losing the deleted ones, since it compares the count before and after.
        return !SupprimerServiceCourant();
    });
}

bool SupprimerServicesSelection(LongSet& services) {
    // An empty selection asks the user nothing.
    if (services.Nombre == 0) return false;
    if (!ControlesDonnees.DemanderConfirmation(TraduireCle("TvlServiceConfirmerSuppressionSelection")))
        return false;
    const uint32_t avant = services.Nombre;
    ServicesSupprimer(services);
    // True as soon as one service has gone, even if others were refused.
    return services.Nombre < avant;
}

} // namespace tvl
