#include "app/BaseDemo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "admin/parameters/Parametres.h"
#include "admin/parameters/ReglesAnnee.h"
#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/EnteteBase.h"
#include "basefile/FamillesTables.h"
#include "basefile/OuvertureBase.h"
#include "foundation/Calendrier.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "print/device/EnTeteEtablissement.h"
#include "recordstore/BaseTavelin.h"
#include "recordstore/Interlocuteurs.h"
#include "tables/ChangementHorsEnregistrements.h"
#include "tables/emploidutemps/SemainesCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlOrdresAnnulationCours.h"
#include "tables/emploidutemps/TvlOrdresRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlOrdresRelationCoursSubstitut.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/CalendrierScolaire.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/services/TvlService.h"

namespace tvl {

namespace {

// Texts in the program's code page (1252).
struct ClasseDemo {
    const char* nom;
    const char* niveau;
};
constexpr ClasseDemo kClasses[] = {{"6A", "6"}, {"6B", "6"}, {"5A", "5"}, {"5B", "5"}, {"4A", "4"}, {"3A", "3"}, {"3B", "3"}};
constexpr const char* kGroupes[] = {"Latin 5e", "Allemand LV2", "Option sport"};
// The civilities a new base holds, by their keys.
enum CiviliteDemo { kMonsieur, kMadame, kAucune };
constexpr const char* kClesCivilites[] = {"TvlCiviliteMonsieur", "TvlCiviliteMme"};
struct MatiereDemo {
    const char* libelle;
    const char* code;
    uint32_t couleur;
    int minutes[4]; // weekly time in 6e, 5e, 4e and 3e
};
struct ProfesseurDemo {
    CiviliteDemo civilite;
    const char* nom;
    const char* prenom;
};
// One teacher per subject, in the order of the subjects.
constexpr ProfesseurDemo kProfesseurs[] = {
    {kMadame, "MARTIN", "Claire"}, {kMonsieur, "BERNARD", "Paul"}, {kMadame, "DUBOIS", "H\xE9l\xE8ne"},
    {kMonsieur, "ROBERT", "James"}, {kMadame, "PETIT", "Sophie"},
};
constexpr MatiereDemo kMatieres[] = {
    {"Fran\xE7" "ais", "FRANC", 0x0000C0, {270, 270, 270, 240}},
    {"Math\xE9matiques", "MATHS", 0xC00000, {270, 210, 210, 210}},
    {"Histoire-G\xE9ographie", "HG", 0x00A000, {180, 180, 180, 210}},
    {"Anglais LV1", "AGL1", 0x808000, {240, 180, 180, 180}},
    // the label holds 30 characters: the usual short form of the subject
    {"Sciences vie et Terre", "SVT", 0x008080, {90, 90, 90, 90}},
};
// Latin, taught to the Latin group of 5A and 5B pupils as one service without a class, by the French
// teacher as is usual.
constexpr MatiereDemo kLatin = {"Latin", "LATIN", 0x800080, {0, 60, 0, 0}};
constexpr size_t kProfesseurLatin = 0;
// What a school's cards hold beside the ordinary, in 5A: French of general coefficient 15, and in the
// first trimester the first mathematics test on /40 and the fourth English test optional.
constexpr size_t kClasseParticuliere = 2;
constexpr size_t kMatiereCoefficient = 0;
constexpr TNote kCoefficientParticulier = 15 * 256;
struct DevoirParticulier {
    size_t matiere;
    int rang; // among the service's tests of the trimester
};
constexpr DevoirParticulier kDevoirSur40 = {1, 0};
constexpr DevoirParticulier kDevoirFacultatif = {3, 3};
constexpr TNote kBareme40 = 40 * 256;
static_assert(kClasses[kClasseParticuliere].nom[0] == '5' && kClasses[kClasseParticuliere].nom[1] == 'A');
// The disciplines of the staff and inspectors, with their national codes.
struct DisciplineDemo {
    const char* code;
    const char* libelle;
};
constexpr DisciplineDemo kDisciplines[] = {
    {"L0202", "Lettres"}, {"L1300", "Math\xE9matiques"},  {"L1000", "Histoire-g\xE9o"},
    {"L0422", "Anglais"},          {"L1600", "SVT"},                {"L1500", "Physique-chimie"},
    {"L1900", "EPS"},
};

// The staff that a new base holds as functions, given a person each (by the key of the default
// record's name); the default without a function (a council, no person) goes.
struct PersonnelDemo {
    const char* cle;
    CiviliteDemo civilite;
    const char* nom;
    const char* prenom;
};
constexpr PersonnelDemo kPersonnels[] = {
    {"TvlAgentChefDEtab", kMadame, "ESCOFFIER", "Marianne"},
    {"TvlAgentPrincipal", kMadame, "ESCOFFIER", "Marianne"},
    {"TvlAgentCPE", kMonsieur, "LAVAL", "Thierry"},
    {"TvlAgentAssSociale", kMadame, "MOUNIER", "Sylvie"},
    {"TvlAgentSurveillant", kMonsieur, "DIALLO", "Karim"},
};
constexpr const char* kAgentsSansPersonne[] = {"TvlAgentConseilDiscipline"};

// The demonstration school, invented: its identity, and its letterhead's lines.
constexpr const char* kNomCollege = "COLL\xC8GE LES TILLEULS";
constexpr const char* kNomLongCollege = "Coll\xE8ge Les Tilleuls";
constexpr const char* kAdresseCollege = "12 rue des Tilleuls";
constexpr const char* kCodePostalCollege = "69120";
constexpr const char* kVilleCollege = "VAULX-EN-VELIN";
constexpr const char* kTelephoneCollege = "04 78 00 12 34";
constexpr const char* kCourrielCollege = "secretariat@college-les-tilleuls.example.org";
// The academy whose zone gives the holidays.
constexpr const char* kAcademieCollege = "Lyon";

// A family: its guardians (the second one may be missing) at one address.
struct FamilleDemo {
    CiviliteDemo civilite1;
    const char* nom;
    const char* prenom1;
    CiviliteDemo civilite2;
    const char* prenom2;
    const char* adresse;
    const char* codePostal;
    const char* ville;
};
constexpr FamilleDemo kFamilles[] = {
    {kMadame, "LAMBERT", "Nathalie", kMonsieur, "Olivier", "14 rue des Lilas", "69003", "LYON"},
    {kMadame, "MOREAU", "C\xE9line", kMonsieur, "Julien", "3 impasse du Moulin", "69100", "VILLEURBANNE"},
    {kMonsieur, "GIRARD", "St\xE9phane", kAucune, nullptr, "27 avenue Jean Jaur\xE8s", "69007", "LYON"},
    {kMadame, "ROUSSEAU", "Isabelle", kAucune, nullptr, "8 place de la R\xE9publique", "69500", "BRON"},
    {kMadame, "VINCENT", "Karine", kMonsieur, "Laurent", "52 chemin des Vignes", "69130", "ECULLY"},
    {kMadame, "MULLER", "Sandrine", kMonsieur, "Thomas", "5 rue Pasteur", "69300", "CALUIRE-ET-CUIRE"},
    {kMadame, "LEF\xC8VRE", "Val\xE9rie", kMonsieur, "David", "19 boulevard des Belges", "69006", "LYON"},
    {kMonsieur, "MERCIER", "Patrick", kMadame, "Sylvie", "41 rue Victor Hugo", "69002", "LYON"},
    {kMadame, "BOYER", "Aur\xE9lie", kAucune, nullptr, "2 all\xE9" "e des Peupliers", "69200", "VENISSIEUX"},
    {kMonsieur, "BLANC", "Christophe", kMadame, "\xC9milie", "16 rue de la Paix", "69008", "LYON"},
    {kMadame, "GU\xC9RIN", "Delphine", kMonsieur, "Fr\xE9" "d\xE9ric", "9 rue des \xC9" "coles", "69120", "VAULX-EN-VELIN"},
    {kMadame, "CHEVALIER", "Anne-Sophie", kMonsieur, "Marc", "33 rue Garibaldi", "69003", "LYON"},
    {kMadame, "FRAN\xC7OIS", "H\xE9l\xE8ne", kMonsieur, "Bruno", "7 rue du Lac", "69003", "LYON"},
    {kMonsieur, "LEGRAND", "Pascal", kMadame, "Virginie", "11 rue Sully", "69006", "LYON"},
    {kMadame, "GAUTHIER", "Magali", kMonsieur, "S\xE9" "bastien", "25 rue de Marseille", "69007", "LYON"},
    {kMadame, "PERRIN", "C\xE9" "cile", kAucune, nullptr, "4 rue Bossuet", "69006", "LYON"},
    {kMonsieur, "ROBIN", "Arnaud", kMadame, "Caroline", "60 cours Gambetta", "69007", "LYON"},
    {kMadame, "CL\xC9MENT", "Estelle", kMonsieur, "Vincent", "12 rue Paul Bert", "69003", "LYON"},
    {kMadame, "MORIN", "Agn\xE8s", kMonsieur, "Herv\xE9", "18 avenue Berthelot", "69007", "LYON"},
    {kMadame, "NICOLAS", "Fabienne", kMonsieur, "Gr\xE9gory", "6 rue des Tanneurs", "69500", "BRON"},
    {kMonsieur, "HENRY", "J\xE9r\xF4me", kAucune, nullptr, "21 rue Anatole France", "69100", "VILLEURBANNE"},
    {kMadame, "ROUSSEL", "Laetitia", kMonsieur, "C\xE9" "dric", "10 rue de Cr\xE9qui", "69006", "LYON"},
    {kMadame, "MATHIEU", "Corinne", kMonsieur, "Alain", "37 route de Vienne", "69008", "LYON"},
    {kMadame, "BARBIER", "Nadia", kMonsieur, "Yann", "15 rue Racine", "69100", "VILLEURBANNE"},
    {kMadame, "FOURNIER", "\xC9lodie", kMonsieur, "Damien", "22 rue Duguesclin", "69006", "LYON"},
    {kMadame, "SCHMITT", "Carole", kMonsieur, "Philippe", "3 rue des Glycines", "69300", "CALUIRE-ET-CUIRE"},
    {kMadame, "COLIN", "Martine", kAucune, nullptr, "48 rue Marietton", "69009", "LYON"},
    {kMadame, "VIDAL", "Sabine", kMonsieur, "Ludovic", "9 quai Saint-Vincent", "69001", "LYON"},
    {kMadame, "CARON", "Muriel", kMonsieur, "Thierry", "26 rue Vend\xF4me", "69006", "LYON"},
    {kMadame, "PICARD", "S\xE9v\xE9rine", kMonsieur, "Franck", "13 rue des Rosiers", "69500", "BRON"},
};
// The pupils, five a class in the order of the classes; brothers and sisters share their family.
struct EleveDemo {
    int famille;
    const char* prenom;
    bool fille;
};
constexpr int kElevesParClasse = 5;
constexpr EleveDemo kEleves[] = {
    {0, "L\xE9" "a", true},    {1, "Hugo", false},    {2, "Chlo\xE9", true},   {3, "Nathan", false},  {4, "Manon", true},
    {5, "Lucas", false},       {6, "Emma", true},     {7, "Louis", false},     {8, "In\xE8s", true},  {9, "Gabriel", false},
    {10, "Jade", true},        {11, "Arthur", false}, {12, "Louise", true},    {13, "Jules", false},  {0, "Tom", false},
    {14, "Zo\xE9", true},      {15, "Rapha\xEBl", false}, {16, "Lina", true},  {17, "Adam", false},   {1, "Camille", true},
    {18, "Sarah", true},       {19, "Th\xE9o", false}, {20, "Alice", true},    {21, "Ma\xEBl", false}, {5, "Anna", true},
    {22, "Enzo", false},       {23, "Juliette", true}, {24, "Noah", false},    {25, "Lola", true},    {2, "Ethan", false},
    {26, "Clara", true},       {27, "Mathis", false}, {28, "Eva", true},       {29, "Sacha", false},  {9, "Margaux", true},
};
static_assert(std::size(kEleves) == std::size(kClasses) * kElevesParClasse);
// The other pupils of each class, each with a family of his own, named from these lists.
constexpr int kAutresElevesParClasse = 20;
// One name a pupil: no family name comes twice, nor meets a family, a teacher or the staff above.
constexpr const char* kNomsFamilles[] = {
    "ANDRE",     "ARNAUD",    "AUBERT",     "BAILLY",    "BARON",     "BENOIT",    "BERTIN",    "BONNET",    "BOUCHER",   "BOURGEOIS",
    "BRUN",      "CARPENTIER", "CHARPENTIER", "COLLET",  "DANIEL",    "DAVID",     "DENIS",     "DUMAS",     "DUPONT",    "DURAND",
    "FABRE",     "FAURE",     "FONTAINE",   "GAILLARD",  "GARNIER",   "GIRAUD",    "GUILLOT",   "HUBERT",    "JACOB",     "JOLY",
    "LACROIX",   "LAMY",      "LAURENT",    "LEBLANC",   "LECLERC",   "LEFEBVRE",  "LEMAIRE",   "LEROUX",    "LOPEZ",     "MARCHAND",
    "MARTINEZ",  "MASSON",    "MEYER",      "MICHEL",    "MOULIN",    "NOEL",      "PERRET",    "PIERRE",    "POIRIER",   "RENARD",
    "REY",       "RIVIERE",   "ROCHE",      "ROGER",     "ROUX",      "ROY",       "SIMON",     "THOMAS",    "VASSEUR",   "WEBER",
    "ADAM",      "AUBRY",     "BARRE",      "BERGER",    "BESSON",    "BLANCHARD", "BOUVIER",   "BRETON",    "BRUNET",    "CAMUS",
    "CARRE",     "CHAUVIN",   "COLAS",      "COSTE",     "COUDERC",   "DELMAS",    "DESCHAMPS", "DEVAUX",    "DUFOUR",    "DUMONT",
    "DUPUIS",    "ETIENNE",   "FERRAND",    "FLEURY",    "FOUCHER",   "GAUDIN",    "GERMAIN",   "GILLET",    "GIMENEZ",   "GRONDIN",
    "GUICHARD",  "HAMON",     "HERVE",      "HUET",      "JOUBERT",   "JULIEN",    "LAINE",     "LANGLOIS",  "LEBRUN",    "LECOMTE",
    "LEGER",     "LEMOINE",   "LEROY",      "LEVEQUE",   "MAILLARD",  "MALLET",    "MARECHAL",  "MARTEL",    "MENARD",    "MILLET",
    "MONNIER",   "NAVARRO",   "OLIVIER",    "PASQUIER",  "PERROT",    "PICHON",    "POULAIN",   "PREVOST",   "RAYMOND",   "REMY",
    "RENAUD",    "RIGAUD",    "ROLLAND",    "SAUVAGE",   "TESSIER",   "TEXIER",    "TISSOT",    "VALLET",    "VERDIER",   "VIAL",
    "HOARAU",    "LEJEUNE",   "COUSIN",     "BOUQUET",   "CORDIER",   "HUMBERT",   "CHAPUIS",   "BERNIER",   "GROS",      "VIGNAL",
};
static_assert(std::size(kNomsFamilles) >= std::size(kClasses) * 20);
constexpr const char* kPrenomsFilles[] = {
    "Agathe", "Ambre", "Ana\xEFs", "Apolline", "Capucine", "Charlotte", "Elsa", "Iris", "Jeanne", "Julia",
    "L\xE9na", "Lou", "Lucie", "Mathilde", "Mila", "Nina", "Oc\xE9" "ane", "Romane", "Rose", "Victoire",
};
constexpr const char* kPrenomsGarcons[] = {
    "Aaron", "Antoine", "Baptiste", "Basile", "Cl\xE9ment", "Corentin", "Eliott", "Gaspard", "Lenny", "L\xE9o",
    "Malo", "Martin", "Maxime", "Nolan", "Paul", "Robin", "Samuel", "Tim\xE9o", "Valentin", "Victor",
};
constexpr const char* kPrenomsMeres[] = {"Christine", "Florence", "Nathalie", "St\xE9phanie", "Audrey", "H\xE9l\xE8ne", "Sonia",
                                         "M\xE9lanie", "Laure", "Marion", "Emmanuelle", "Claire", "Myriam"};
constexpr const char* kPrenomsPeres[] = {"Nicolas", "S\xE9" "bastien", "Pierre", "Cyril", "Eric", "J\xE9r\xF4me", "Xavier",
                                         "Beno\xEEt", "Guillaume", "Fabrice", "Romain", "Mathieu", "Samir"};
constexpr const char* kRues[] = {"rue de la Charit\xE9", "avenue des Fr\xE8res Lumi\xE8re", "rue Sala", "cours Vitton",
                                 "rue Duquesne", "chemin de Montessuy", "rue du Bourbonnais", "place Carnot"};
struct VilleDemo {
    const char* codePostal;
    const char* ville;
};
constexpr VilleDemo kVilles[] = {{"69003", "LYON"}, {"69006", "LYON"}, {"69100", "VILLEURBANNE"}, {"69500", "BRON"},
                                 {"69008", "LYON"}, {"69300", "CALUIRE-ET-CUIRE"}};

// Appraisals by the level of the pupil's marks, lowest first.
constexpr const char* kAppreciations[] = {
    "Des difficult\xE9s importantes : il faut se remettre au travail.",
    "R\xE9sultats fragiles ; un travail plus r\xE9gulier est attendu.",
    "Ensemble correct, des efforts \xE0 poursuivre.",
    "Bon trimestre, travail s\xE9rieux et r\xE9gulier.",
    "Excellent travail, toutes mes f\xE9licitations.",
};
constexpr const char* kAvisConseil[] = {
    "Le conseil de classe attend un net sursaut au prochain trimestre.",
    "Des progr\xE8s sont possibles avec davantage de travail personnel.",
    "Trimestre satisfaisant dans l'ensemble ; poursuivez vos efforts.",
    "Bon trimestre. Encouragements du conseil de classe.",
    "Tr\xE8s bon trimestre. F\xE9licitations du conseil de classe.",
};

// A small generator of the same figures every time.
class Graine {
public:
    explicit Graine(uint32_t graine) : etat_(graine) {}
    uint32_t Suivant(uint32_t borne) {
        etat_ = etat_ * 1664525u + 1013904223u;
        return (etat_ >> 8) % borne;
    }

private:
    uint32_t etat_;
};

// Monday 0 to Sunday 6.
int JourSemaine(double date) { return int((int64_t(date) - 2) % 7 + 7) % 7; }
// The date itself when it falls on a Monday, Tuesday, Thursday or Friday out of the holidays, else
// the next such day.
double JourDeClasse(double date) {
    while (JourSemaine(date) == 2 || JourSemaine(date) >= 5 || EstJourFerie(date)) date += 1;
    return date;
}
// The same within [debut, fin]: looked for backwards when the holidays push it past the end.
double JourDeClasseDans(double date, double debut, double fin) {
    const double apres = JourDeClasse(date);
    if (apres <= fin) return apres;
    while (date > debut && (JourSemaine(date) == 2 || JourSemaine(date) >= 5 || EstJourFerie(date))) date -= 1;
    return date;
}

// The address of an e-mail without accents or spaces.
std::string PartieCourriel(const std::string& texte) {
    std::string r;
    for (unsigned char c : texte) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        else if ((c >= 0xC0 && c <= 0xC5) || (c >= 0xE0 && c <= 0xE5)) c = 'a';
        else if ((c >= 0xC8 && c <= 0xCB) || (c >= 0xE8 && c <= 0xEB)) c = 'e';
        else if (c == 0xC7 || c == 0xE7) c = 'c';
        else if ((c >= 0xCC && c <= 0xCF) || (c >= 0xEC && c <= 0xEF)) c = 'i';
        else if ((c >= 0xD2 && c <= 0xD6) || (c >= 0xF2 && c <= 0xF6)) c = 'o';
        else if ((c >= 0xD9 && c <= 0xDC) || (c >= 0xF9 && c <= 0xFC)) c = 'u';
        if ((c >= 'a' && c <= 'z') || c == '-') r += char(c);
    }
    return r;
}

// The level that a class's first character names, by the standard levels' characters.
uint32_t NiveauDe(const char* caractere) {
    for (const NiveauStandard& n : kNiveauxStandard) {
        if (n.Caractere != caractere[0]) continue;
        std::string libelle;
        LibelleNiveauStandard(n.Caractere, libelle);
        if (uint32_t id = NiveauIdentParNom(libelle)) return id;
    }
    return 0;
}

// The record of a civility a new base holds, 0 when missing.
uint32_t NumeroCivilite(CiviliteDemo c) {
    if (c == kAucune || !CivilitesTrouverParLibelle(TraduireCle(kClesCivilites[c]))) return 0;
    return StockageNumeroRecordCourant(UniteCivilites().Table());
}

// A weekly time in places of the base's hour grid.
uint32_t Places(int minutes) {
    const int parPlace = GrilleHoraireBase.MinutesParPlace;
    return parPlace > 0 ? uint32_t((minutes + parPlace / 2) / parPlace) : 0;
}

// The guardians of a family as one record's image.
Responsables ImageFamille(const FamilleDemo& f, int numero) {
    Responsables r;
    ResponsablesInitialiserEnregistrement(r);
    for (int i = 0; i < 2; ++i) {
        const char* prenom = i == 0 ? f.prenom1 : f.prenom2;
        if (!prenom) {
            r.R[0].ResponsableUnique = 1;
            continue;
        }
        BlocResponsable& b = r.R[i];
        b.Nom.Affecter(f.nom);
        b.Prenoms.Affecter(prenom);
        b.Civilite = NumeroCivilite(i == 0 ? f.civilite1 : f.civilite2);
        b.Adresse1.Affecter(f.adresse);
        b.CodePostal.Affecter(f.codePostal);
        b.Ville.Affecter(f.ville);
        const std::string tel = "06" + std::to_string(10 + i) + "45" + std::to_string(10 + numero) + "0" + std::to_string(i);
        b.TelPortable.Affecter(tel);
        // one recipient of the report cards, reached by e-mail in one family out of three
        b.DestinataireBulletin = i == 0;
        b.DestinataireCourrier = i == 0;
        if (i == 0 && numero % 3 == 0) {
            b.Email.Affecter(PartieCourriel(prenom) + "." + PartieCourriel(f.nom) + "@example.org");
            b.AutorisationEmail = 1;
        }
    }
    return r;
}

// The rank of a mean in half points on /20 among the appraisals by level.
size_t RangDuNiveau(int demis) { return size_t(std::clamp((demis - 12) / 6, 0, 4)); }

// One service's tests of a trimester with their marks around each pupil's level (a few absent and
// exempted); answers each pupil's mean in half points on /20, 20 without a mark. The test of rank
// `sur40` is on /40, its marks the draws doubled; the one of rank `facultatif` is optional.
std::vector<int> NoterService(Graine& graine, uint32_t service, uint32_t trimestre, double debut, double fin,
                              const std::vector<uint32_t>& eleves, const std::vector<int>& niveaux, int sur40, int facultatif,
                              bool& ok) {
    const int devoirs = 4 + int(graine.Suivant(3));
    std::vector<int> somme(eleves.size(), 0), nombre(eleves.size(), 0);
    for (int d = 0; d < devoirs; ++d) {
        const double date = JourDeClasseDans(std::floor(debut + (fin - debut) * (d + 1) / (devoirs + 1)), debut, fin);
        if (!CreerDevoir(service, kNoteUn, false, date, d == facultatif, false, "", d == sur40 ? kBareme40 : kNoteVingt, false,
                         {{service, trimestre, 0}})) {
            ok = false;
            continue;
        }
        const uint32_t devoir = StockageNumeroRecordCourant(UniteTableDevoirs().Table());
        for (size_t e = 0; e < eleves.size(); ++e) {
            const uint32_t tirage = graine.Suivant(100);
            TNote note;
            if (tirage < 2) note = kNoteAbsent;
            else if (tirage < 3) note = kNoteDispense;
            else {
                // half points from 0 to 20 around the pupil's level
                const int demis = std::clamp(14 + niveaux[e] * 6 + int(graine.Suivant(17)) - 8, 0, 40);
                note = d == sur40 ? TNote(demis * 256) : TNote((demis / 2) * 256 + (demis % 2) * 50);
                somme[e] += demis;
                ++nombre[e];
            }
            ok = NoteDEleveCreer(note, eleves[e], devoir, false) && ok;
        }
        // the test's average and spreads once, after its marks, as the marks grid leaves them
        DevoirRecalculerMoyenne(devoir);
    }
    std::vector<int> moyennes(eleves.size(), 20);
    for (size_t e = 0; e < eleves.size(); ++e)
        if (nombre[e]) moyennes[e] = somme[e] / nombre[e];
    return moyennes;
}

constexpr uint32_t kTrimestres[] = {kPeriodeT1, kPeriodeT2, kPeriodeT3};

// The year's work: trimesters with the standard report card on every link of a class to them, 4 to
// 6 tests a service a trimester with their marks (a few absent and exempted; 5A's test on /40 and its
// optional test), an appraisal per pupil and service and the council's, and a few absences and
// lateness per pupil.
bool RemplirAnneeScolaire(const std::vector<uint32_t>& classes, const std::vector<std::vector<uint32_t>>& eleves,
                          const std::vector<std::vector<uint32_t>>& servicesClasses) {
    bool ok = true;
    if (UnitePeriodes().Compter() == 0) PeriodesCreerParDefaut();
    if (UniteBulletins().Compter() == 0) BulletinsCreerParDefaut();
    uint32_t standard = 0;
    ParcourirNumeros(UniteBulletins().Table(), [&] {
        if (BulletinEstStandard()) standard = StockageNumeroRecordCourant(UniteBulletins().Table());
        return standard != 0;
    });
    ok = standard != 0 && ok;
    Graine graine(20260901);
    for (size_t c = 0; c < classes.size(); ++c) {
        const uint32_t classe = classes[c];
        if (!classe) continue;
        ok = (ModifierGenreNotationClasseParHandle(classe, 1) || LireGenreNotationClasse(classe) == 1) && ok;
        CreerRelationsPeriodeClassePourClasse(classe);
        for (uint32_t t : kTrimestres)
            if (RelationsPeriodeClasseTrouver(classe, t) && RelationPeriodeClasseCourante().Bulletin != standard)
                ok = ModifierBulletinRelationPeriodeClasse(standard) && ok;
        // each pupil's level, from weak to very good, shifts his marks
        std::vector<int> niveaux;
        for (size_t e = 0; e < eleves[c].size(); ++e) niveaux.push_back(int(graine.Suivant(5)));
        const std::vector<uint32_t>& services = servicesClasses[c];
        // the services were made before their class had its trimesters
        for (uint32_t service : services) CreerRelationsPeriodeServicePourService(service);
        for (uint32_t t : kTrimestres) {
            double debut = 0, fin = 0;
            LireDatesPeriodeClasse(classe, t, debut, fin);
            if (fin <= debut) {
                ok = false;
                continue;
            }
            std::vector<int> sommes(eleves[c].size(), 0), nombres(eleves[c].size(), 0);
            for (size_t i = 0; i < services.size(); ++i) {
                const bool particulier = c == kClasseParticuliere && t == kPeriodeT1;
                const int sur40 = particulier && i == kDevoirSur40.matiere ? kDevoirSur40.rang : -1;
                const int facultatif = particulier && i == kDevoirFacultatif.matiere ? kDevoirFacultatif.rang : -1;
                const std::vector<int> moyennes = NoterService(graine, services[i], t, debut, fin, eleves[c], niveaux, sur40, facultatif, ok);
                for (size_t e = 0; e < eleves[c].size(); ++e) {
                    sommes[e] += moyennes[e];
                    ++nombres[e];
                    ok = CreerAppreciation(eleves[c][e], classe, services[i], 1, t, kAppreciations[RangDuNiveau(moyennes[e])]) && ok;
                }
            }
            for (size_t e = 0; e < eleves[c].size(); ++e) {
                const int demis = nombres[e] ? sommes[e] / nombres[e] : 20;
                // the overall appraisal, the council's heading the standard template prints
                ok = CreerAppreciation(eleves[c][e], classe, 0, 3, t, kAvisConseil[RangDuNiveau(demis)]) && ok;
            }
        }
        // a few absences (a morning) and lateness per pupil, on school days of the year
        const double premier = PremiereDate(), dernier = DerniereDate();
        for (uint32_t eleve : eleves[c]) {
            const int absences = int(graine.Suivant(4)), retards = int(graine.Suivant(4));
            // one event a pupil a day: the store refuses a second absence on the same morning
            std::set<double> jours;
            for (int a = 0; a < absences + retards; ++a) {
                double jour = JourDeClasseDans(premier + 7 + graine.Suivant(uint32_t(std::max(1.0, dernier - premier - 30))), premier, dernier);
                for (int essai = 0; essai < 30 && jours.count(jour); ++essai) jour = JourDeClasseDans(jour + 1 + essai, premier, dernier);
                uint32_t place = 0;
                if (!jours.insert(jour).second || !EssayerConvertirDateEnPlace(jour, place)) continue;
                if (a < absences)
                    ok = AbsenceCreer(eleve, 0, PremierePlaceDemiJournee(place), DernierePlaceDemiJournee(place), 0) && ok;
                else
                    ok = RetardCreer(eleve, PremierePlaceDemiJournee(place), 0, 0, "", 5 + int(graine.Suivant(20))) && ok;
            }
        }
    }
    return ok;
}

// The group service's year, marked and appraised as a class's, each pupil's appraisal in his class;
// from draws of its own, so that the classes' marks stay as they were.
bool RemplirServiceGroupe(uint32_t service, const std::vector<uint32_t>& eleves, const std::vector<uint32_t>& classesEleves) {
    if (!service || eleves.empty()) return false;
    bool ok = true;
    Graine graine(20260902);
    std::vector<int> niveaux;
    for (size_t e = 0; e < eleves.size(); ++e) niveaux.push_back(int(graine.Suivant(5)));
    CreerRelationsPeriodeServicePourService(service);
    for (uint32_t t : kTrimestres) {
        double debut = 0, fin = 0;
        // the classes share their trimesters
        LireDatesPeriodeClasse(classesEleves.front(), t, debut, fin);
        if (fin <= debut) {
            ok = false;
            continue;
        }
        const std::vector<int> moyennes = NoterService(graine, service, t, debut, fin, eleves, niveaux, -1, -1, ok);
        for (size_t e = 0; e < eleves.size(); ++e)
            ok = CreerAppreciation(eleves[e], classesEleves[e], service, 1, t, kAppreciations[RangDuNiveau(moyennes[e])]) && ok;
    }
    return ok;
}

// The staff as people: each default record of a function takes a person's name, the one without a
// person goes.
bool NommerPersonnels() {
    bool ok = true;
    if (UniteAgents().Compter() == 0) AgentsCreerParDefaut();
    std::vector<std::pair<uint32_t, std::string>> agents;
    ParcourirNumeros(UniteAgents().Table(), [&] {
        agents.emplace_back(StockageNumeroRecordCourant(UniteAgents().Table()), AgentCourant().Nom.Texte());
        return false;
    });
    for (const auto& [agent, nom] : agents) {
        // a named reference: clang 14 captures no structured binding
        const std::string& nomAgent = nom;
        if (std::any_of(std::begin(kAgentsSansPersonne), std::end(kAgentsSansPersonne), [&](const char* c) { return nomAgent == TraduireCle(c); })) {
            ok = SupprimerAgent(agent) && ok;
            continue;
        }
        for (const PersonnelDemo& p : kPersonnels) {
            if (nom != TraduireCle(p.cle)) continue;
            ok = StockageAllerAuRecord(UniteAgents().Table(), agent) && ModifierNomAgent(p.nom) && ModifierPrenomsAgent(p.prenom) &&
                 ModifierCiviliteAgent(NumeroCivilite(p.civilite)) && ok;
            break;
        }
    }
    return ok;
}

// The teachers' profile, the one a new teacher gets ("Profil 1"), lets them call the roll in teacher
// mode: every absence seen and the absences of their courses entered (its teacher-mode places 16
// and 28, the rows "consult all" and "enter absences" of the profiles screen).
bool DonnerAppelAuxProfesseurs() {
    TTableStockage* t = UniteAutorisationsProf().Table();
    if (!t) return false;
    if (StockageNombreRecords(t) == 0) CreerAutorisationsProfParDefaut();
    bool ok = false;
    ParcourirNumeros(t, [&] {
        if (AutorisationProfCourante().Libelle.Texte() != "Profil 1") return false;
        AutorisationProfesseur r = AutorisationProfCourante();
        r.ModeEnseignant[16] = 1;
        r.ModeEnseignant[28] = 1;
        ok = ModifierAutorisationProfesseur(r);
        return true;
    });
    return ok;
}

// The school's identity, and its letterhead: name, address, town, telephone and e-mail.
bool NommerEtablissement() {
    bool ok = parametres::ModifierNomEtablissement(kNomCollege);
    ok = parametres::ModifierNomInfosEtablissement(kNomLongCollege) && ok;
    ok = parametres::ModifierAdresseEtablissement(kAdresseCollege) && ok;
    ok = parametres::ModifierCPEtablissement(kCodePostalCollege) && ok;
    ok = parametres::ModifierVilleEtablissement(kVilleCollege) && ok;
    ok = parametres::ModifierAcademieEtablissement(kAcademieCollege) && ok;
    ok = parametres::ModifierTelSecretariat(kTelephoneCollege) && ok;
    ok = parametres::ModifierEmailEtablissement(kCourrielCollege) && ok;
    TEnTeteEtablissement e = EnTeteBaseCourante();
    std::string ville = kCodePostalCollege, telephone = "T\xE9l. : ";
    ville.append(" ").append(kVilleCollege);
    telephone.append(kTelephoneCollege);
    const std::string lignes[TEnTeteEtablissement::kNombreLignes] = {kNomLongCollege, kAdresseCollege, ville, telephone,
                                                                      kCourrielCollege};
    constexpr int16_t kTailles[TEnTeteEtablissement::kNombreLignes] = {8, 7, 7, 6, 6};
    for (int i = 0; i < TEnTeteEtablissement::kNombreLignes; ++i) {
        e.FixerLigne(i, lignes[i]);
        e.FixerIndicateurLigne(i, 1);
        if (e.Taille(i) <= 0) e.FixerTaille(i, kTailles[i]);
    }
    e.FixerAfficherTexte(true);
    return ModifierParametresEtablissement(e.Octets) && ok;
}

// The school holidays of the academy's zone and the public holidays, as the calendar's chooser
// writes them. A year the holidays' table does not hold yet takes the zone's latest row moved on by
// whole weeks (the same weekdays): the demonstration keeps a calendar in any year.
bool PoserConges() {
    int academie = -1;
    for (int i = 0; i < NB_ACADEMIES; ++i)
        if (std::string(Academies()[size_t(i)].Nom) == kAcademieCollege) academie = i;
    const double premiere = PremiereDate(), derniere = DerniereDate();
    ChoixConges choix;
    choix.Academie = academie;
    std::optional<ResultatConges> r = CalculerConges({}, {premiere, derniere, DateNotationFin()}, choix);
    if (!r || academie < 0) return false;
    PeriodesFeriees periodes = r->Periodes;
    int32_t annee, mois, jour;
    DecoderDate(premiere, annee, mois, jour);
    const uint8_t zone = ZoneAcademie(academie, annee);
    if (!VacancesZoneDisponibles(zone, premiere, derniere))
        for (int32_t avant = annee - 1; avant >= annee - 20; --avant) {
            const std::vector<PeriodeConges> t = DonnerVacancesScolaires(avant, ZoneAcademie(academie, avant));
            if (t.empty()) continue;
            const double decalage = 364.0 * (annee - avant);
            // the holidays of a week or more; a bridge follows its public holiday, not the weekday
            for (const PeriodeConges& e : t)
                if (e.Fin - e.Debut >= 8)
                    for (double d = std::floor(e.Debut) + 1 + decalage; d < std::floor(e.Fin) + decalage; d += 1)
                        if (d >= premiere && d <= derniere) periodes.push_back({d, d});
            FusionnerPeriodes(periodes);
            break;
        }
    bool ok = true;
    for (const PeriodeConges& p : periodes)
        if (p.Fin >= premiere && p.Debut <= derniere) ok = CreerJourFerie(std::max(p.Debut, premiere), std::min(p.Fin, derniere)) && ok;
    return ok;
}

// The timetable, as an import would leave it: a few weekly courses of 6A and 5A/5B, then what a
// term brings to them. The fortnights' courses share the Friday laboratory, 5A in weeks A and 5B in
// weeks B; the Latin group's course gathers pupils of 5A and 5B; Wednesday's course ends at noon,
// the afternoon being closed. In week 4 the history teacher is absent on Wednesday morning: his
// course is cancelled and 5A goes to study; in week 6 a supply teacher, who has no service, gives
// the English lesson.
enum MatiereCours { kFrancaisCours = 0, kMathsCours = 1, kHistoireCours = 2, kAnglaisCours = 3, kSvtCours = 4, kLatinCours = -1, kSansMatiere = -2 };
static_assert(std::string_view(kMatieres[kHistoireCours].code) == "HG" && std::string_view(kMatieres[kAnglaisCours].code) == "AGL1" &&
              std::string_view(kMatieres[kSvtCours].code) == "SVT");
constexpr int kGroupeLatinCours = -1;
constexpr int kRemplacant = -1, kSansProfesseur = -2;
struct CoursDemo {
    int matiere;    // kMatieres' rank, or the values above
    int classe;     // kClasses' rank, or the Latin group
    int jour;       // open day, 0 Monday
    double heure;   // start, in hours
    int minutes;    // length
    uint8_t quinzaine;
    int semaine;    // the one week of a substitute course, 0 for the fortnight's weeks
    uint8_t statut;
    int professeur; // kProfesseurs' rank, or the values above
    const char* salle;
};
constexpr CoursDemo kCours[] = {
    {kFrancaisCours, 0, 0, 8, 60, 2, 0, kCoursNormal, 0, "B12"},
    {kMathsCours, 0, 1, 10, 60, 2, 0, kCoursNormal, 1, "B14"},
    {kAnglaisCours, 0, 3, 8, 60, 2, 0, kCoursNormal, 3, "B12"},
    {kLatinCours, kGroupeLatinCours, 3, 15, 60, 2, 0, kCoursNormal, 0, "C03"},
    {kSvtCours, 2, 4, 10, 90, 0, 0, kCoursNormal, 4, "Labo SVT"},
    {kSvtCours, 3, 4, 10, 90, 1, 0, kCoursNormal, 4, "Labo SVT"},
    {kHistoireCours, 2, 2, 10, 120, 2, 0, kCoursNormal, 2, "B21"},
    {kAnglaisCours, 0, 3, 8, 60, 2, 6, kCoursRemplacement, kRemplacant, "B12"},
    {kSansMatiere, 2, 2, 10, 120, 2, 4, kCoursPermanence, kSansProfesseur, "Permanence"},
};
constexpr size_t kCoursAnglais = 2, kCoursHistoire = 6, kCoursRemplacementAnglais = 7, kCoursEtude = 8;
static_assert(kCours[kCoursRemplacementAnglais].semaine == 6 && kCours[kCoursEtude].semaine == 4);
// The supply teacher, with no service of his own.
constexpr ProfesseurDemo kProfesseurRemplacant = {kMadame, "LACOMBE", "Nadia"};
constexpr size_t kProfesseurAbsent = 2;

// The weeks of the year holding a school day (an open day of the year that is no holiday), by rank:
// the fortnights alternate over them, A first.
std::vector<int32_t> SemainesDeClasse() {
    std::vector<int32_t> semaines;
    const double origine = OrigineGrille(), premiere = PremiereDate(), derniere = DerniereDate();
    for (int32_t s = 1; s <= 52; ++s)
        for (int j = 0; j < 7; ++j) {
            const double d = origine + 7.0 * (s - 1) + j;
            if (d >= premiere && d <= derniere && EstJourOuvre(CalculerIndiceJourDate(d)) && !EstJourFerie(d)) {
                semaines.push_back(s);
                break;
            }
        }
    return semaines;
}

bool PoserEmploiDuTemps(const std::vector<uint32_t>& classes, uint32_t latin, const std::vector<uint32_t>& matieres, uint32_t matiereLatin,
                        const std::vector<uint32_t>& professeurs) {
    bool ok = true;
    // the A weeks in the header, as the year's settings keep them
    const std::vector<int32_t> deClasse = SemainesDeClasse();
    TypeDomaineHebdomadaire quinzaines[3]{};
    std::array<uint8_t, 52> semainesA{};
    for (size_t r = 0; r < deClasse.size(); ++r) {
        quinzaines[r % 2].Ajouter(deClasse[r]);
        if (r % 2 == 0) semainesA[size_t(deClasse[r] - 1)] = 1;
    }
    for (int32_t s = 1; s <= 52; ++s) quinzaines[2].Ajouter(s);
    ok = ChangerHorsEnregistrements(0, [&] { ParametresBaseCourante().Grille.SemainesA = semainesA; }) && ok;
    uint32_t remplacant = 0;
    if (CreerProfesseur(kProfesseurRemplacant.nom, kProfesseurRemplacant.prenom)) {
        remplacant = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        ok = ModifierCiviliteProfesseur(NumeroCivilite(kProfesseurRemplacant.civilite)) && ok;
    } else {
        ok = false;
    }
    std::vector<uint32_t> cours;
    for (size_t i = 0; i < std::size(kCours); ++i) {
        const CoursDemo& c = kCours[i];
        Cours r{};
        r.IdentProduit = int32_t(101 + i);
        r.Matiere = c.matiere == kLatinCours ? matiereLatin : c.matiere == kSansMatiere ? 0 : matieres[size_t(c.matiere)];
        r.Classe = c.classe == kGroupeLatinCours ? 0 : classes[size_t(c.classe)];
        r.Groupe = c.classe == kGroupeLatinCours ? latin : 0;
        const int32_t debut = PlaceDeHeure(c.heure / 24);
        r.Place = uint32_t(c.jour * PlacesParJourGrille() + std::max(debut, 0));
        r.Duree = Places(c.minutes);
        r.Quinzaine = c.quinzaine;
        if (c.semaine) r.Semaines.Ajouter(c.semaine);
        else r.Semaines = quinzaines[c.quinzaine];
        r.Salle.Affecter(c.salle);
        r.Statut = c.statut;
        if (debut < 0 || !CoursCreer(r)) {
            ok = false;
            cours.push_back(0);
            continue;
        }
        cours.push_back(CoursNumeroCourant());
        const uint32_t professeur = c.professeur == kRemplacant ? remplacant : c.professeur == kSansProfesseur ? 0 : professeurs[size_t(c.professeur)];
        if (professeur) ok = AjouterProfesseursAuCours({professeur}) && ok;
    }
    // the history teacher's Wednesday morning of week 4: his course cancelled, 5A in study instead
    const CoursDemo& histoire = kCours[kCoursHistoire];
    const int32_t matin = histoire.jour * PlacesParJourGrille();
    AbsenceProfesseur absence{};
    absence.PremierePlace = int32_t(ConvertirPlaceSemaineEnPlace(matin, kCours[kCoursEtude].semaine));
    absence.DernierePlace = int32_t(ConvertirPlaceSemaineEnPlace(matin + PremierePlaceApresMidiGrille() - 1, kCours[kCoursEtude].semaine));
    absence.Professeur = professeurs[kProfesseurAbsent];
    if (CreerAbsenceProfesseur(absence)) {
        const int32_t cause = int32_t(StockageNumeroRecordCourant(UniteAbsencesProfesseurs().Table()));
        ok = AnnulationCoursCreer(cours[kCoursHistoire], cause, SemaineSeule(kCours[kCoursEtude].semaine)) && ok;
    } else {
        ok = false;
    }
    ok = RelationCoursSubstitutCreer(cours[kCoursHistoire], cours[kCoursEtude], SemaineSeule(kCours[kCoursEtude].semaine)) && ok;
    ok = RelationCoursSubstitutCreer(cours[kCoursAnglais], cours[kCoursRemplacementAnglais],
                                     SemaineSeule(kCours[kCoursRemplacementAnglais].semaine)) &&
         ok;
    return ok && std::find(cours.begin(), cours.end(), 0u) == cours.end();
}

} // namespace

bool ConstruireBaseDemo(const std::string& chemin) {
    // the orders (the disciplines, the transcript template of a new base) go through the program's
    // object base, which only its main window makes: one of its own while the base is built without
    // a window
    struct ObjetsDuProgramme {
        TInterlocuteur* avant = TGestionnaireTypesInterlocuteur::InterlocuteurCourant();
        std::unique_ptr<TBaseTavelin> objets;
        ObjetsDuProgramme() {
            const auto* base = dynamic_cast<TInterlocuteurBase*>(avant);
            if (!base || !base->Base) objets = std::make_unique<TBaseTavelin>(kNomBaseTavelin);
        }
        ~ObjetsDuProgramme() {
            objets.reset();
            TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(avant);
        }
    } objetsDuProgramme;
    auto choix = std::exchange(CoquilleDonnees.ChoisirFichierEnregistrement, [chemin](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(chemin);
    });
    auto oui = std::exchange(CoquilleDonnees.DemanderOuiNon, [](const std::string&, const std::string&) { return true; });
    const bool creee = EnregistrerNouvelleBaseSous(true, true);
    CoquilleDonnees.ChoisirFichierEnregistrement = std::move(choix);
    CoquilleDonnees.DemanderOuiNon = std::move(oui);
    if (!creee) return false;
    // The school year of today, as a new base takes it; the header's values are written only inside
    // a bracket, else the next bracket reads the header again and the save never has them.
    {
        TCrochetTable crochet;
        ChangerPremiereDateAnnee(true, true, false, double(TMethodesCalendrier::DebutAnneeScolaire(TDateTime(AujourdhuiAnnee()))), false,
                                 false);
    }
    bool ok = true;
    // One bracket over the thousands of records below: each change's own bracket then opens nothing.
    std::optional<TCrochetTable> crochet(std::in_place);
    std::vector<uint32_t> classes, matieres, professeurs;
    // each record is current once made: its number is read at once
    auto numero = [](TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); };
    for (const ClasseDemo& c : kClasses) {
        if (!CreerClasse(c.nom)) {
            ok = false;
            classes.push_back(0);
            continue;
        }
        classes.push_back(numero(UniteClasses()));
        if (const uint32_t niveau = NiveauDe(c.niveau)) ModifierNiveauClasse(niveau);
    }
    for (const char* g : kGroupes) ok = GroupesCreer(g) && ok;
    uint32_t latin = 0;
    if (GroupesTrouverParNom(kGroupes[0])) latin = numero(UniteGroupes());
    auto matiere = [&](const MatiereDemo& m) {
        const bool cree = CreerMatiere(m.libelle, m.code, 0, m.couleur, false);
        ok = cree && ok;
        return cree ? numero(UniteMatieres()) : 0;
    };
    for (const MatiereDemo& m : kMatieres) matieres.push_back(matiere(m));
    const uint32_t matiereLatin = matiere(kLatin);
    for (const ProfesseurDemo& p : kProfesseurs) {
        const bool cree = CreerProfesseur(p.nom, p.prenom);
        ok = cree && ok;
        professeurs.push_back(cree ? numero(UniteProfesseurs()) : 0);
        if (cree) ok = ModifierCiviliteProfesseur(NumeroCivilite(p.civilite)) && ok;
    }
    for (const DisciplineDemo& d : kDisciplines) ok = CreerDiscipline(d.code, d.libelle) && ok;
    ok = NommerPersonnels() && ok;
    ok = NommerEtablissement() && ok;
    ok = DonnerAppelAuxProfesseurs() && ok;
    auto service = [&](uint32_t matiere, uint32_t classe, uint32_t groupe, uint32_t professeur, int minutes) {
        Service s;
        ServicesInitialiserEnregistrement(s);
        s.Matiere = matiere;
        s.Classe = classe;
        s.Groupe = groupe;
        s.Professeur = professeur;
        s.VolumeHoraire = Places(minutes);
        const bool cree = ServicesCreer(s, nullptr, true);
        ok = cree && ok;
        return cree ? numero(UniteServices()) : 0;
    };
    // every class has every subject, taught by the subject's teacher, for the weekly time of its level
    std::vector<std::vector<uint32_t>> servicesClasses(classes.size());
    for (size_t c = 0; c < classes.size(); ++c)
        for (size_t i = 0; i < matieres.size(); ++i) {
            if (!classes[c] || !matieres[i]) continue;
            if (const uint32_t s = service(matieres[i], classes[c], 0, professeurs[i], kMatieres[i].minutes['6' - kClasses[c].niveau[0]]))
                servicesClasses[c].push_back(s);
        }
    // the ordinary periods' coefficient, which the first trimester's handle carries
    if (classes[kClasseParticuliere] && matieres[kMatiereCoefficient])
        ok = EcrireCoefficientGeneralClasse(classes[kClasseParticuliere], matieres[kMatiereCoefficient], kPeriodeT1, kCoefficientParticulier) && ok;
    // The pupils, of the age of their level in the base's school year, with their guardians; the
    // 5e pupils learn Latin over the whole year.
    int annee, mois, jour;
    DecoderDate(PremiereDate(), annee, mois, jour);
    std::vector<uint32_t> familles(std::size(kFamilles), 0);
    std::vector<uint32_t> latinistes, classesLatinistes;
    for (size_t i = 0; i < std::size(kEleves); ++i) {
        const EleveDemo& e = kEleves[i];
        const FamilleDemo& f = kFamilles[e.famille];
        const ClasseDemo& classe = kClasses[i / kElevesParClasse];
        const int age = 11 + ('6' - classe.niveau[0]);
        const double naissance = EncoderDate(annee - age, 1 + int(i * 5) % 12, 1 + int(i * 7) % 28);
        if (!classes[i / kElevesParClasse] || !CreerEleve(f.nom, e.prenom, classes[i / kElevesParClasse], naissance)) {
            ok = false;
            continue;
        }
        const uint32_t eleve = numero(UniteEleves());
        ok = ModifierChampEleve(ChampEleve::Sexe, uint32_t(e.fille)) && ok;
        ok = ModifierChampEleve(ChampEleve::Adresse1, f.adresse) && ok;
        ok = ModifierChampEleve(ChampEleve::CodePostal, f.codePostal) && ok;
        ok = ModifierChampEleve(ChampEleve::Ville, f.ville) && ok;
        uint32_t& famille = familles[size_t(e.famille)];
        if (famille) {
            ok = ModifierResponsablesEleve(famille, false) && ok;
        } else if (EleveEnregistrerResponsables(ImageFamille(f, e.famille)) && StockageAllerAuRecord(UniteEleves().Table(), eleve)) {
            famille = EleveCourant().Responsables;
        } else {
            ok = false;
        }
        if (latin && classe.niveau[0] == '5') {
            ok = GroupeAjouterEleve(eleve, latin, PremiereDate(), PremiereDate() + 364) && ok;
            latinistes.push_back(eleve);
            classesLatinistes.push_back(classes[i / kElevesParClasse]);
        }
    }
    // The group's service once its pupils are in: a service of the group made before would be copied
    // into the class of each pupil who joins.
    const uint32_t serviceLatin = latin && matiereLatin ? service(matiereLatin, 0, latin, professeurs[kProfesseurLatin], kLatin.minutes['6' - '5']) : 0;
    // The other pupils of each class, each with a family of his own.
    std::vector<std::vector<uint32_t>> elevesClasses(classes.size());
    ParcourirNumeros(UniteEleves().Table(), [&] {
        const uint32_t e = numero(UniteEleves());
        const uint32_t c = LireClasseEleveALaDate(e, PremiereDate() + 1);
        for (size_t k = 0; k < classes.size(); ++k)
            if (classes[k] && classes[k] == c) elevesClasses[k].push_back(e);
        return false;
    });
    for (size_t c = 0; c < classes.size(); ++c) {
        if (!classes[c]) continue;
        for (int j = 0; j < kAutresElevesParClasse; ++j) {
            const int g = int(c) * kAutresElevesParClasse + j;
            const bool fille = g % 2 == 0;
            const char* prenom = fille ? kPrenomsFilles[size_t(g / 2) % std::size(kPrenomsFilles)]
                                       : kPrenomsGarcons[size_t(g / 2) % std::size(kPrenomsGarcons)];
            const std::string nom = kNomsFamilles[size_t(g) % std::size(kNomsFamilles)];
            const std::string adresse = std::to_string(1 + g % 97) + " " + kRues[size_t(g) % std::size(kRues)];
            const VilleDemo& v = kVilles[size_t(g) % std::size(kVilles)];
            const bool parent2 = g % 4 != 3;
            const FamilleDemo f{g % 5 == 4 ? kMonsieur : kMadame,
                                nom.c_str(),
                                g % 5 == 4 ? kPrenomsPeres[size_t(g) % std::size(kPrenomsPeres)] : kPrenomsMeres[size_t(g) % std::size(kPrenomsMeres)],
                                parent2 ? (g % 5 == 4 ? kMadame : kMonsieur) : kAucune,
                                parent2 ? (g % 5 == 4 ? kPrenomsMeres[size_t(g + 3) % std::size(kPrenomsMeres)]
                                                      : kPrenomsPeres[size_t(g + 3) % std::size(kPrenomsPeres)])
                                        : nullptr,
                                adresse.c_str(),
                                v.codePostal,
                                v.ville};
            const int age = 11 + ('6' - kClasses[c].niveau[0]);
            const double naissance = EncoderDate(annee - age, 1 + g % 12, 1 + (g * 3) % 28);
            if (!CreerEleve(f.nom, prenom, classes[c], naissance)) {
                ok = false;
                continue;
            }
            const uint32_t eleve = numero(UniteEleves());
            ok = ModifierChampEleve(ChampEleve::Sexe, uint32_t(fille)) && ok;
            ok = ModifierChampEleve(ChampEleve::Adresse1, f.adresse) && ok;
            ok = ModifierChampEleve(ChampEleve::CodePostal, f.codePostal) && ok;
            ok = ModifierChampEleve(ChampEleve::Ville, f.ville) && ok;
            ok = EleveEnregistrerResponsables(ImageFamille(f, int(std::size(kFamilles)) + g)) && ok;
            elevesClasses[c].push_back(eleve);
        }
    }
    ok = PoserConges() && ok;
    ok = RemplirAnneeScolaire(classes, elevesClasses, servicesClasses) && ok;
    ok = RemplirServiceGroupe(serviceLatin, latinistes, classesLatinistes) && ok;
    ok = PoserEmploiDuTemps(classes, latin, matieres, matiereLatin, professeurs) && ok;
    // What the next opening would add to these records (the school exams' subjects that follow the
    // reference subjects made above) is made now: the base opens unchanged.
    CreerEnregistrementsParDefaut();
    crochet.reset();
    EnregistrerBase(0);
    ok = ok && !BaseModifiee();
    FermerBase();
    return ok;
}

} // namespace tvl
