/*
 * Builds teaching services from lines that name a subject, a teacher and a class, a group or both.
 * Each line is resolved from the outside in: subject, sub-subject, class and group with their
 * link, teacher, then the services and finally the general coefficient. Later steps need the
 * record numbers found by the earlier ones, so a needed record that cannot be had sets the line
 * aside at once. The services step also relies on the service table staying on the service just
 * found or made. Counters and outcomes go to the shared pass state, from which the closing message
 * is filled.
 */
#include "imports/texte/ImportServices.h"

#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"
#include "imports/texte/PasseLignesTexte.h"
#include "imports/texte/RecherchesImport.h"
#include "objectdb/Traduction.h"
#include "tables/LignesImportLues.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlRelationGroupeClasse.h"

namespace tvl {

namespace {

// These are positions in the services' slot table of LignesImport.cpp and must move with it. The
// class is read from position 3, which that table names ColServiceEleve.
enum : int32_t {
    kSrvMatiere = 1, kSrvSousMatiere = 2, kSrvClasse = 3, kSrvGroupe = 4, kSrvProfesseur = 5, kSrvFacultatif = 6,
    kSrvCoefficientGeneral = 10,
};

// a sub-service's links weigh 1.00
constexpr uint16_t kCoefficientUnSrv = 256;

std::string CouperSrv(const std::string& t, size_t n) { return RognerTexteImport(t.size() > n ? t.substr(0, n) : t); }

// Takes the number of the class record that is current, so it has a meaning only while the walk
// over a group's classes is calling it.
bool ClasseDuGroupeSrv(void* donnees) {
    static_cast<std::vector<uint32_t>*>(donnees)->push_back(NumeroCourant(UniteClasses()));
    return false;
}

// The numbers are gathered before anything is done with them, so callers can move the tables
// freely afterwards. A group that cannot be reached gives an empty list.
std::vector<uint32_t> ClassesDuGroupeSrv(uint32_t groupe) {
    std::vector<uint32_t> classes;
    if (AllerAuRecordUnite(UniteGroupes(), groupe)) PourChaqueClasseDuGroupe(ClasseDuGroupeSrv, &classes);
    return classes;
}

std::string ImpossibleSrv(const std::string& nom) { return TraduireCle("EcnImportTexteCreationImpossible") + " : " + nom; }

// Setting a line aside only reports it: records made by the earlier steps stay in the base.
void AppliquerServiceSrv(const TLigneLueImport& lue) {
    TCompteursImport& n = EtatPasseImport().Compteurs;
    const LigneImport& l = *lue.Valeurs;
    const std::string libelle = CouperSrv(l.Valeur(kSrvMatiere), 30), nomSous = CouperSrv(l.Valeur(kSrvSousMatiere), 20);
    const std::string nomClasse = CouperSrv(l.Valeur(kSrvClasse), 30), nomGroupe = CouperSrv(l.Valeur(kSrvGroupe), 16);
    const std::string texteProf = RognerTexteImport(l.Valeur(kSrvProfesseur));
    // The name shown in the report joins the parts that are present with spaces: subject "MATHS",
    // class "6A" and teacher "DUPONT" give "MATHS 6A DUPONT".
    std::string qui = libelle;
    for (const std::string* t : {&nomClasse, &nomGroupe, &texteProf})
        if (!t->empty()) qui += " " + *t;
    auto ecarter = [&](const std::string& raison) { RapporterLigneTexte(lue, IssueLigneImport::Ecartee, qui, raison); };
    // A subject and a teacher are both required, but a class or a group alone is enough.
    if (libelle.empty() || texteProf.empty() || (nomClasse.empty() && nomGroupe.empty()))
        return ecarter(TraduireCle("EcnImportTexteLigneServiceIncomplete"));
    bool change = false, serviceCree = false;
    uint32_t matiere = 0;
    TrouverOuCreerMatiere({}, libelle, 0, 0, matiere);
    if (!matiere) return ecarter(ImpossibleSrv(libelle));
    uint32_t sous = 0;
    if (!nomSous.empty()) {
        // Finding and creating both leave the number to be read from the table's current record,
        // so it is taken right after the call.
        if (SousMatieresTrouver(matiere, nomSous)) sous = NumeroCourant(UniteSousMatieres());
        else if (CreerSousMatiere(matiere, nomSous)) {
            sous = NumeroCourant(UniteSousMatieres());
            ++n.NbSousMatieres;
            change = true;
        } else
            return ecarter(ImpossibleSrv(nomSous));
    }
    uint32_t classe = 0, groupe = 0;
    // The comma runs the lookup for its output and then tests that. A name that is given but
    // yields no record stops the line, while an empty name simply leaves 0.
    if (!nomClasse.empty() && (TrouverOuCreerClasse(nomClasse, classe), classe == 0)) return ecarter(ImpossibleSrv(nomClasse));
    if (!nomGroupe.empty() && (TrouverOuCreerGroupe(nomGroupe, groupe), groupe == 0)) return ecarter(ImpossibleSrv(nomGroupe));
    if (classe && groupe) {
        bool lie = false;
        // The link is made only when the class is not already among the group's classes, so
        // importing the same line twice adds no second one. A link that cannot be made does not
        // stop the line.
        for (const uint32_t c : ClassesDuGroupeSrv(groupe)) lie = lie || c == classe;
        if (!lie && CreerRelationGroupeClasse(classe, groupe)) {
            ++n.NbRelationsGroupeClasse;
            change = true;
        }
    }
    std::string civ, nom, prenom;
    DecouperCiviliteNomPrenom(texteProf, true, civ, nom, prenom);
    uint32_t professeur = 0;
    TrouverOuCreerProfesseur(nom, prenom, professeur);
    if (!professeur) return ecarter(ImpossibleSrv(texteProf));
    uint32_t civilite = 0;
    TrouverOuCreerCivilite(civ, civilite);
    AllerAuRecordUnite(UniteProfesseurs(), professeur);
    if (civilite && ProfesseurCourant().Civilite != civilite && ModifierCiviliteProfesseur(civilite)) change = true;

    // A service that cannot be made stops the line: the next ones would be attached to whatever
    // service the table happens to be on.
    const bool avecFacultatif = CasePlaceeImport(kSrvFacultatif);
    // Only the exact text "OUI" gives true. With the column placed, any other text, even an empty
    // one, clears the flag of a service that has it.
    const bool facultatif = l.Valeur(kSrvFacultatif) == "OUI";
    // the optional flag of the service found or made, current
    auto optionnel = [&](bool cree) {
        // Needs the service to be current. A service just created is not counted again for its
        // flag, hence the cree parameter.
        if (avecFacultatif && (ServiceCourant().Facultatif != 0) != facultatif && ModifierOptionnelService(facultatif)) {
            change = true;
            if (!cree) ++n.NbServices;
        }
    };
    // Returns false only when no service came out, which is told by a zero ident and not by the
    // creation result.
    auto service = [&](uint32_t m, uint32_t c, uint32_t g, bool principal, uint32_t rattachement, uint32_t& ident) {
        const bool cree = TrouverOuCreerService(m, c, g, ident, principal, rattachement, professeur);
        if (!ident) return false;
        if (cree) serviceCree = true;
        optionnel(cree);
        return true;
    };
    // A sub-service hangs under the main service of its class or group (the record it copies its
    // class, group and teacher from); the main service's number is kept for it.
    auto sousService = [&](uint32_t principalNumero, uint32_t c, uint32_t g) {
        // A sub-service that exists already is kept, its weight included; only its optional flag
        // can change. The comma applies the flag and then returns true.
        if (ServicesTrouver(false, sous, c, g, professeur)) return optionnel(false), true;
        if (!CreerSousService(principalNumero, sous, kCoefficientUnSrv)) return false;
        serviceCree = true;
        ++n.NbServices;
        optionnel(true);
        return true;
    };
    // a keeps the number of the first main service, the one a class service is attached to when
    // the line also names a group.
    uint32_t a = 0, ident = 0;
    const std::string echec = TraduireCle("EcnImportTexteServiceImpossible");
    // With group G and class C, the service (subject, 0, G) is made first and its number goes into
    // a; then (subject, C, G) is made with a as its attachment. With C alone there is just
    // (subject, C, 0), attached to nothing.
    if (groupe) {
        if (!service(matiere, 0, groupe, true, 0, a)) return ecarter(echec);
        // The main service's number is read while it is still current, before the search inside
        // sousService can move the table.
        if (sous && !sousService(NumeroCourant(UniteServices()), 0, groupe)) return ecarter(echec);
    }
    if (classe) {
        if (groupe) {
            if (!service(matiere, classe, groupe, true, a, ident)) return ecarter(echec);
        } else if (!service(matiere, classe, 0, true, 0, a))
            return ecarter(echec);
        if (sous && !sousService(NumeroCourant(UniteServices()), classe, groupe)) return ecarter(echec);
    }
    std::string raison;
    // An empty or unreadable coefficient makes none: a coefficient holding no value would weigh the
    // subject as nothing.
    const std::string texteCoef = RognerTexteImport(l.Valeur(kSrvCoefficientGeneral));
    const TNote coefficient = texteCoef.empty() ? kNoteSansValeur : TexteEnMoyenne(texteCoef);
    // An unreadable coefficient is reported as a reason beside the outcome; the services made
    // above stand.
    if (!texteCoef.empty() && !NoteEstNumerique(coefficient))
        raison = TraduireCle("EcnImportTexteCoefficientIllisible") + " : " + texteCoef;
    // No general coefficient is made for a value of 1 or for a line with a sub-subject. A line
    // with a group and no class gives it to each class of the group.
    if (NoteEstNumerique(coefficient) && coefficient != 1 && !sous) {
        const std::vector<uint32_t> classes = classe ? std::vector<uint32_t>{classe} : ClassesDuGroupeSrv(groupe);
        for (const uint32_t c : classes)
            if (CreerCoefficientGeneralSiAbsent(matiere, c, coefficient)) change = true;
    }
    // A created service outranks every other change: a line that only adds a class link or a
    // coefficient to services already there counts as an update.
    RapporterLigneTexte(lue, serviceCree ? IssueLigneImport::Creee : change ? IssueLigneImport::MiseAJour : IssueLigneImport::Inchangee, qui,
                        raison);
}

} // namespace

void EnregistrerImportServices() {
    EnregistrerGenreLignesTexte({kGenreImportServices, GenreLigneImport::Service, AppliquerServiceSrv, [] {
                                     const TCompteursImport& c = EtatPasseImport().Compteurs;
                                     EtatPasseImport().MessageFin = {{c.NbServices, 39, 40}, {c.NbMatieres, 25, 26},
                                                                     {c.NbSousMatieres, 55, 56}, {c.NbClasses, 23, 24},
                                                                     {c.NbGroupes, 29, 30}, {c.NbRelationsGroupeClasse, 41, 42},
                                                                     {c.NbProfesseurs, 37, 38}, {c.NbCivilites, 17, 18}};
                                 }});
}

} // namespace tvl
