// A station of a shared base holding every table of the catalogue, for the several-process tests of
// the table units: reads one command per line on its standard input, answers one line.
#include <csignal>
#include <algorithm>
#include <map>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "StationTablesCommune.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/JournalCrochet.h"
#include "recordstore/OrdresReseau.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetQa.h"
#include "recordstore/TablesModifiees.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/ModulesTables.h"
#include "tables/ChargementTables.h"
#include "objectdb/TableauIndices.h"
#include "tables/emploidutemps/TvlMotifAbsenceProfesseur.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "foundation/DateHeure.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlActeursDossier.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlBasesProfesseurs.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlRelationAgentDiscipline.h"
#include "tables/structure/TvlClasses.h"
#include "tables/orientation/CascadesOrientation.h"
#include "tables/orientation/ListesParametresOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlModeleOrientation.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationsFormation.h"
#include "tables/services/TvlCorrespondanceMetaMatiere.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/services/CrochetsServices.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/communication/TvlLettreType.h"
#include "foundation/Codage.h"
#include "tables/personnes/TvlOrdresProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "recordstore/TachesPlanifiees.h"
#include "tables/emploidutemps/TvlAnnulationCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlOrdresCours.h"
#include "tables/emploidutemps/TvlOrdresRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlRelationCoursSubstitut.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/notes/TvlRelationEleveService.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlFamilles.h"
#include "tables/personnes/TvlInfosAgent.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/orientation/SaisieOrientation.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "recordstore/NetFile.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/orientation/SaisieOrientation.h"
#include "tables/orientation/TvlOrientation.h"

namespace {

// Path of the base given to the last "ouvrir". It lives outside the command loop because
// "recharger" takes no argument and opens this same path again after leaving the base. It is read
// straight from the command line, so it is replaced even when the opening then answers "ko".
std::string chemin;
// The tags the watch of "suivre" was handed since the last "touchees".
std::set<std::string> touchees;

// The steps of the brackets' writing met since "arret_a", and the one the station dies at.
std::string etapesVues;
// Zero can never match: the hook set by "arret_a" adds a letter to etapesVues before it compares
// sizes, so the smallest size ever compared is 1. With 3 here, the third step met is the one that
// kills the process.
size_t etapeArret = 0;
// Holds one message only: a second one shown before the next "message" command replaces the first.
// The command empties it after answering, so each text is reported once.
std::string dernierMessage;

// The pupil of that name made current (the station's memory as it stands).
bool TrouverEleve(const std::string& nom) { return tvl::ElevesTrouverParNomSeul(nom) && tvl::EleveCourant().Nom.Texte() == nom; }

// "code code ..." of the users base in code order.
std::string Utilisateurs() {
    std::string s = std::to_string(tvl::NombreUtilisateurs());
    std::vector<std::string> codes;
    // In this walk, as in the others of the station, the callback's result says whether to stop:
    // false goes on to the next record, true ends the walk there. A callback that lists everything
    // must therefore end with return false.
    tvl::ParcourirUtilisateurs([&] {
        codes.push_back(tvl::UtilisateurCourant().Code.Texte());
        return false;
    });
    // Sorting makes the text independent of the order the users are walked in, so that the answers
    // of two stations can be compared as plain strings.
    std::sort(codes.begin(), codes.end());
    for (const std::string& c : codes) s += ' ' + c;
    return s;
}

// "n ident:name ..." of the actors, names with '_' in place of spaces.
std::string Acteurs() {
    std::ostringstream s;
    s << tvl::ActeursDossierCompter();
    tvl::UniteActeursDossier().Parcourir(1, [&] {
        std::string nom = tvl::ActeurDossierCourant().Nom.Texte();
        // The fields of an answer are separated by spaces, so a name holding one would read as two
        // fields. "CHEF DE SERVICE" goes out as "CHEF_DE_SERVICE", and Espaces does the reverse on
        // the way in. An underscore already in a name cannot be told from a replaced space.
        for (char& c : nom)
            if (c == ' ') c = '_';
        s << ' ' << tvl::ActeurDossierCourant().Ident << ':' << nom;
        return false;
    });
    return s.str();
}

// "n ident:text ..." of a table in Ident order, texts with '_' in place of spaces.
std::string Liste(tvl::TUniteTable& unite, size_t decalage) {
    // Works on any table whose record has its Ident in the second 32-bit word and a text with a
    // leading length byte at decalage. The offset must come from the record type of that very
    // table, since nothing here checks it: the bytes are read as they lie in the table's buffer.
    std::ostringstream s;
    s << unite.Compter();
    unite.Parcourir(1, [&] {
        // m points at the length byte of the text and the characters start one byte further. The
        // bytes 3, 'A', 'B', 'C' give "ABC", whatever follows them in the field, because the
        // length and not a closing zero ends the text.
        const uint8_t* m = unite.Tampon() + decalage;
        std::string texte(reinterpret_cast<const char*>(m + 1), m[0]);
        for (char& c : texte)
            if (c == ' ') c = '_';
        // Index 1 of the buffer seen as 32-bit words is bytes 4 to 7 of the record, where the
        // Ident is. Reading it this way spares the function from knowing the record type.
        s << ' ' << reinterpret_cast<const uint32_t*>(unite.Tampon())[1] << ':' << texte;
        return false;
    });
    return s.str();
}

// Has three outcomes: 0 for "-", meaning no class at all, the record number of a class that is
// found, and 999999 for a name that matches none. "lienfamille" and "devoir_classe" compare the
// result with 999999 before they use it, so that value must stay distinct from 0.
uint32_t NumeroClasse(const std::string& nom) {
    if (nom == "-") return 0;
    // The search on index 2 takes its key from the table's own current record, so the name is
    // written there first. The call therefore disturbs the current class: a caller that still
    // needs the earlier one must keep its record number beforehand.
    tvl::ClasseCourante().Nom.Affecter(nom);
    return tvl::UniteClasses().Chercher(2) ? tvl::StockageNumeroRecordCourant(tvl::UniteClasses().Table()) : 999999;
}

// "D ident:object ... | E ident:file:kind:record ... | S ident ..." by Ident, references as Idents.
std::string DossiersEtSanctions() {
    std::ostringstream s;
    // Turns a reference, which is a record number, into the Ident of the record it points to. It
    // gives 0 when the reference is 0 and also when the record cannot be reached, so a dangling
    // link shows in the answer as 0 instead of an unrelated number.
    auto ident = [](tvl::TUniteTable& u, uint32_t numero) -> uint32_t {
        // The guard keeps the position of the visited table during the lookup, which matters
        // because the lookup may fall in a table that is itself being walked. The returned value
        // is worked out before the guard is destroyed, so the Ident is read while the record
        // looked up is still the current one.
        tvl::TPositionSauvee p(u.Table());
        return numero && tvl::StockageAllerAuRecord(u.Table(), numero) ? reinterpret_cast<const uint32_t*>(u.Tampon())[1] : 0;
    };
    s << "D";
    tvl::UniteDossiers().Parcourir(1, [&] {
        s << ' ' << tvl::DossierCourant().Ident << ':' << ident(tvl::UniteObjetsDossier(), tvl::DossierCourant().Objet);
        return false;
    });
    s << " | E";
    tvl::UniteElementsDossier().Parcourir(1, [&] {
        // A copy and not a reference: the lookups below move the cursors of other tables, and the
        // element's fields must stay the same until the whole entry has been written.
        const tvl::ElementDossier e = tvl::ElementDossierCourant();
        // What Enregistrement means depends on Genre. For a sanction it is a record of the
        // sanctions table and is shown as that record's Ident, comparable with the list after "S";
        // for the other kinds the stored number is written unchanged.
        s << ' ' << e.Ident << ':' << ident(tvl::UniteDossiers(), e.Dossier) << ':' << int(e.Genre) << ':'
          << (e.Genre == tvl::kElementSanction ? ident(tvl::UniteSanctions(), e.Enregistrement) : e.Enregistrement);
        return false;
    });
    s << " | S";
    tvl::UniteSanctions().Parcourir(1, [&] {
        s << ' ' << tvl::SanctionCourante().Ident;
        return false;
    });
    return s.str();
}

// Arguments are read with >>, which stops at a space, so a text of several words arrives with
// underscores: "salle_12" becomes "salle 12". A text that really contains an underscore cannot be
// passed through a command that uses this function.
std::string Espaces(std::string s) {
    for (char& c : s)
        if (c == '_') c = ' ';
    return s;
}

} // namespace

// Runs one command per turn, and everything a command leaves behind, the open base, the current
// records and the hooks, is still there for the next one. Many branches rely on a find having made
// a record current. The loop ends on "fermer" or at the end of the input, and both paths go
// through the release calls at the bottom.
int main() {
    essai::DemarrerStationTables();
    // The messages shown are kept for the order "message" as well.
    tvl::ControlesDonnees.AfficherMessage = [](const std::string& t, const std::string&) {
        // Messages go to standard error because standard output carries exactly one answer per
        // command. A message line mixed in there would be taken for an answer and shift all those
        // after it.
        std::fprintf(stderr, "message: %s\n", t.c_str());
        dernierMessage = t;
    };
    std::string ligne;
    while (std::getline(std::cin, ligne)) {
        // Each line gets a stream of its own, so arguments missing at its end cannot be taken from
        // the next command. Reading past the end leaves a variable as it was, which is why the
        // arguments are given starting values: those values serve as defaults.
        std::istringstream in(ligne);
        std::string cmd;
        in >> cmd;
        // Starts empty for each command. Several branches build their answer by appending, and
        // test whether it is still empty to decide on the separator.
        std::string reponse;
        if (cmd == "ouvrir") {
            // The user code is optional: with only a path and a name on the line, the third read
            // fails and "ENS" stays in place.
            std::string nom, code = "ENS";
            in >> chemin >> nom >> code;
            reponse = essai::OuvrirStationTables(chemin, nom, code) ? "ok" : "ko";
        } else if (cmd == "creer") {
            std::string nom;
            in >> nom;
            tvl::ActeurDossier r;
            // The record starts from the table's initial values and receives its name afterwards.
            // The other way round, the initialisation could wipe the name.
            tvl::ActeursDossierInitialiserEnregistrement(r);
            r.Nom.Affecter(Espaces(nom));
            reponse = tvl::CreerActeurDossier(r) ? "ok" : "ko";
        } else if (cmd == "renommer") {
            uint32_t ident = 0;
            std::string nom;
            in >> ident >> nom;
            bool ok = false;
            if (tvl::ActeursDossierTrouverParIdent(ident)) {
                // The change is made on a copy of the whole record, which is then handed back.
                // Fields not touched here keep the values this station holds, and the current
                // record itself is not altered before the modification routine runs.
                tvl::ActeurDossier r = tvl::ActeurDossierCourant();
                r.Nom.Affecter(Espaces(nom));
                ok = tvl::ModifierActeurDossier(r);
            }
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "supprimer") {
            uint32_t ident = 0;
            in >> ident;
            // The search makes the actor current and the deletion takes no argument: it acts on
            // that current record. It must therefore never run after a failed search. The answer
            // tells whether the Ident was found.
            const bool ok = tvl::ActeursDossierTrouverParIdent(ident);
            if (ok) tvl::SupprimerActeurDossier();
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "fonction") {
            std::string nom;
            in >> nom;
            reponse = tvl::CreerFonction(Espaces(nom), true) ? "ok" : "ko";
        } else if (cmd == "fonctions") {
            reponse = std::to_string(tvl::FonctionsCompter());
        } else if (cmd == "enumeration") {
            std::string libelle;
            // Read as an int and narrowed afterwards. Reading into a uint8_t with >> would take
            // one character and store its code, so that "7" would give 55.
            int genre = 0;
            in >> libelle >> genre;
            reponse = tvl::CreerEnumeration(Espaces(libelle), static_cast<uint8_t>(genre)) ? "ok" : "ko";
        } else if (cmd == "enumerations") {
            std::ostringstream s;
            s << tvl::EnumerationsCompter();
            tvl::UniteEnumerations().Parcourir(2, [&] {
                s << ' ' << int(tvl::EnumerationCourante().Genre) << ':' << tvl::EnumerationCourante().Libelle.Texte();
                return false;
            });
            reponse = s.str();
        } else if (cmd == "jourferie") {
            double debut = 0, fin = 0;
            in >> debut >> fin;
            // The two dates are two separate days and not the ends of a range: 45000 and 45002 add
            // those days and leave 45001 alone. When both are equal the second addition is
            // skipped, so the same day is not added twice. The second call is made only after the
            // first has succeeded.
            reponse = tvl::AjouterJourFerie(debut) && (fin == debut || tvl::AjouterJourFerie(fin)) ? "ok" : "ko";
        } else if (cmd == "ferie") {
            double date = 0;
            in >> date;
            reponse = tvl::EstJourFerie(date) ? "oui" : "non";
        } else if (cmd == "classe") {
            std::string nom;
            in >> nom;
            reponse = tvl::CreerClasse(nom) ? "ok" : "ko";
        } else if (cmd == "renommerclasse") {
            std::string ancien, nouveau;
            in >> ancien >> nouveau;
            tvl::ClasseCourante().Nom.Affecter(ancien);
            // The old name placed in the current record is the search key. A successful search
            // makes the class current, which is what the renaming works on, and the && below keeps
            // the renaming from running on some other record.
            const bool trouve = tvl::UniteClasses().Chercher(2);
            reponse = trouve && tvl::ModifierNomClasse(nouveau) ? "ok" : "ko";
        } else if (cmd == "coursclasse" || cmd == "supprimerclasse") {
            // "coursclasse name place": a course of the class, weeks 1 to 4, answering its ident;
            // "supprimerclasse name": the class deleted as the class list deletes it.
            std::string nom;
            in >> nom;
            tvl::ClasseCourante().Nom.Affecter(nom);
            // "inconnu" is kept apart from "ko": the first says that this station does not see the
            // class, the second that the class was found and the course was refused. A test can
            // thus tell a missing update from a refusal.
            if (!tvl::UniteClasses().Chercher(2)) {
                reponse = "inconnu";
            } else if (cmd == "supprimerclasse") {
                tvl::SupprimerClasse();
                reponse = "ok";
            } else {
                tvl::Cours r{};
                // Taken at once from the cursor the search has just set. The course refers to its
                // class by record number, not by name or Ident.
                r.Classe = tvl::StockageNumeroRecordCourant(tvl::UniteClasses().Table());
                in >> r.Place;
                r.Duree = 1;
                r.Quinzaine = 2;
                // The weeks form a set filled one at a time, so the course ends up with 1, 2, 3
                // and 4 and nothing else. The commands on roll calls and weeks rely on this
                // starting point.
                for (int32_t w = 1; w <= 4; ++w) r.Semaines.Ajouter(w);
                reponse = tvl::CoursCreer(r) ? std::to_string(tvl::CoursCourant().Ident) : "ko";
            }
        } else if (cmd == "classecours") {
            // "classecours ident": the name of the course's class, "aucune" without one.
            uint32_t ident = 0;
            in >> ident;
            if (!tvl::CoursTrouverParIdent(ident)) {
                reponse = "inconnu";
            } else {
                const uint32_t classe = tvl::CoursCourant().Classe;
                // Class 0 means no class and is not looked up. "aucune" is the answer both for
                // that case and for a class number whose record can no longer be read, which is
                // what remains visible after a class has been deleted.
                const auto c = classe ? tvl::LireEnregistrement<tvl::Classe>(classe) : std::nullopt;
                reponse = c ? c->Nom.Texte() : "aucune";
            }
        } else if (cmd == "cours") {
            // "cours place": a course of weeks 1 to 4; answers its ident.
            tvl::Cours r{};
            in >> r.Place;
            // The same one-place course as "coursclasse" makes, except that Classe keeps the zero
            // given by the empty braces, so the course belongs to no class.
            r.Duree = 1;
            r.Quinzaine = 2;
            for (int32_t w = 1; w <= 4; ++w) r.Semaines.Ajouter(w);
            reponse = tvl::CoursCreer(r) ? std::to_string(tvl::CoursCourant().Ident) : "ko";
        } else if (cmd == "coursproduit") {
            // "coursproduit n": the ident of the course the timetable product numbers n, else "inconnu".
            int32_t produit = 0;
            in >> produit;
            // Zero stands for not found yet and also steers the walk: the callback returns true as
            // soon as an Ident is set. When several courses carry the same product number, the
            // first one met in the walk is answered.
            uint32_t ident = 0;
            tvl::ParcourirNumeros(tvl::UniteCours().Table(), [&] {
                if (tvl::CoursCourant().IdentProduit == produit) ident = tvl::CoursCourant().Ident;
                return ident != 0;
            });
            reponse = ident ? std::to_string(ident) : "inconnu";
        } else if (cmd == "emploidutemps") {
            // The counts of courses, teacher links, cancellations and substitute links.
            reponse = std::to_string(tvl::CompterCours()) + " " + std::to_string(tvl::RelationsCoursProfesseurNombre()) + " " +
                      std::to_string(tvl::CompterAnnulationsCours()) + " " + std::to_string(tvl::CompterRelationsCoursSubstitut());
        } else if (cmd == "appel" || cmd == "appels" || cmd == "supprimercours" || cmd == "semainescours" || cmd == "profcours" ||
                   cmd == "profscours") {
            // "appel ident week": the roll call of that week taken; "appels ident": the weeks taken;
            // "semainescours ident week": the course's weeks through their order, "ok" or its message;
            // "profcours ident name first-name": that teacher linked; "profscours ident": the count.
            uint32_t ident = 0;
            in >> ident;
            // One search serves all the commands of this branch. It makes the course current, and
            // the routines called below without a course argument work on that one.
            if (!tvl::CoursTrouverParIdent(ident)) {
                reponse = "inconnu";
            } else if (cmd == "appel") {
                int32_t semaine = 0;
                in >> semaine;
                reponse = tvl::CoursDefinirSemaineAppel(semaine, true) ? "ok" : "ko";
            } else if (cmd == "appels") {
                reponse = tvl::TMethodesDomaine::EnTexte(tvl::CoursCourant().SemainesAppel, 52);
            } else if (cmd == "supprimercours") {
                reponse = tvl::CoursSupprimer() ? "ok" : "ko";
            } else if (cmd == "semainescours") {
                int32_t semaine = 0;
                in >> semaine;
                // The set handed to the order holds just the week typed: "semainescours 12 3"
                // sends {3}, and does not add week 3 to the course's weeks itself.
                tvl::TypeDomaineHebdomadaire semaines{};
                semaines.Ajouter(semaine);
                // Built from what this station holds; its bracket reads the other stations' changes first.
                auto* ordre = new tvl::TOrdreModifierDomaineCoursDeCours(tvl::CoursNumeroCourant(), semaines);
                // Takes ownership of the order straight away, so it is freed however the branch
                // ends. The raw pointer beside it is only used for the call.
                std::unique_ptr<tvl::TOrdreReseau> garde(ordre);
                // Traiter hands back an error object, or null when the order went through. The
                // object belongs to the caller, hence the unique_ptr, and its text becomes the
                // answer.
                std::unique_ptr<tvl::TErreur> erreur(ordre->Traiter(nullptr));
                reponse = erreur ? tvl::TexteErreur(*erreur) : "ok";
                // An error text may run over several lines, while an answer must fit on one. The
                // line breaks become '|', so the reading side stays in step with the commands.
                std::replace(reponse.begin(), reponse.end(), '\n', '|');
            } else if (cmd == "profcours") {
                std::string nom, prenom;
                in >> nom >> prenom;
                // The search for the teacher moves only the teachers' table, so the course found
                // above is still the current one when the link is made. An unknown teacher stops
                // the expression before his record number is read.
                reponse = tvl::ProfesseursTrouverParNomPrenom(nom, prenom) &&
                                  tvl::AjouterProfesseursAuCours({tvl::StockageNumeroRecordCourant(tvl::UniteProfesseurs().Table())})
                              ? "ok"
                              : "ko";
            } else {
                reponse = std::to_string(tvl::NombreProfesseursDuCoursDonne(tvl::CoursNumeroCourant()));
            }
        } else if (cmd == "cahier" || cmd == "cahiers") {
            // "cahier course week title": an entry of that week with the title (underscores for
            // spaces) and one work to do, answering the entry's ident; "cahiers course": each entry
            // of the course as weeks:title:works, in the walk's order.
            uint32_t ident = 0;
            in >> ident;
            if (!tvl::CoursTrouverParIdent(ident)) {
                reponse = "inconnu";
            } else if (cmd == "cahier") {
                const uint32_t cours = tvl::CoursNumeroCourant();
                int32_t semaine = 0;
                std::string titre;
                in >> semaine >> titre;
                tvl::TypeDomaineHebdomadaire s{};
                s.Ajouter(semaine);
                if (!tvl::CreerCahierDeTexte(Espaces(titre), cours, s)) {
                    reponse = "ko";
                } else {
                    // Read before the work is created, while the new entry is certainly the
                    // current one. "ko travail" says that the entry itself was made and only its
                    // work was refused, so the entry is already in the base at that point.
                    const uint32_t ident = tvl::CahierDeTexteCourant().Ident;
                    reponse = tvl::CreerTravailAFaire("exercice", tvl::kTravailAFaire, tvl::CahierDeTexteNumeroCourant(), 0)
                                  ? std::to_string(ident)
                                  : "ko travail";
                }
            } else {
                reponse.clear();
                // The entries' numbers are obtained as a list before the loop starts. Each record
                // is then read by its number, so counting the works of one entry cannot disturb
                // the progress through the others.
                for (uint32_t c : tvl::CahiersDeTexteDuCours(tvl::CoursNumeroCourant())) {
                    const auto r = tvl::LireEnregistrement<tvl::CahierDeTexte>(c);
                    reponse += (reponse.empty() ? "" : " ") + tvl::TMethodesDomaine::EnTexte(r->Semaines, 52) + ":" + r->Titre.Texte() + ":" +
                               std::to_string(tvl::CahierDeTexteCompterTravaux(c));
                }
            }
        } else if (cmd == "classes") {
            std::ostringstream s;
            s << tvl::ClassesCompter();
            tvl::UniteClasses().Parcourir(2, [&] {
                s << ' ' << tvl::ClasseCourante().Ident << ':' << tvl::ClasseCourante().Nom.Texte();
                return false;
            });
            reponse = s.str();
        } else if (cmd == "matiere") {
            std::string libelle, code;
            in >> libelle >> code;
            reponse = tvl::CreerMatiere(Espaces(libelle), code, 0, 0xFFFF, false) ? "ok" : "ko";
        } else if (cmd == "codematiere") {
            std::string code, nouveau;
            in >> code >> nouveau;
            // The search accepts a code or a label, so it may stop on a subject whose label is the
            // text given. Comparing the code afterwards refuses that match: a subject labelled
            // "MATHS" with the code "MAT" is not renamed by a command naming "MATHS".
            const bool trouve = tvl::MatieresPositionnerSurCodeOuLibelle(code, true) && tvl::MatiereCourante().Code.Texte() == code;
            reponse = trouve && tvl::ModifierCodeMatiere(nouveau) ? "ok" : "ko";
        } else if (cmd == "matieres") {
            std::ostringstream s;
            s << tvl::MatieresCompter();
            tvl::UniteMatieres().Parcourir(2, [&] {
                s << ' ' << tvl::MatiereCourante().Ident << ':' << tvl::MatiereCourante().Code.Texte();
                return false;
            });
            s << " cmm " << tvl::CorrespondancesMetaMatiereCompter();
            reponse = s.str();
        } else if (cmd == "groupe") {
            std::string nom;
            in >> nom;
            reponse = tvl::GroupesCreer(Espaces(nom)) ? "ok" : "ko";
        } else if (cmd == "appartenance") {
            uint32_t eleve = 0;
            std::string nom;
            double debut = 0, fin = 0;
            in >> eleve >> nom >> debut >> fin;
            // The name is turned into an Ident and the Ident into this station's record number,
            // which is what the membership takes. The pupil, on the other hand, is given on the
            // command line directly as the number passed on.
            const uint32_t groupe = tvl::GroupeNumeroParIdent(tvl::GroupeIdentParNom(Espaces(nom)));
            reponse = tvl::GroupeAjouterEleve(eleve, groupe, debut, fin) ? "ok" : "ko";
        } else if (cmd == "appartenances") {
            // "groups n name ... | pupil:group:first-last ..."
            std::ostringstream s;
            s << tvl::GroupesCompter();
            tvl::UniteGroupes().Parcourir(2, [&] {
                // A group without a name is counted but not written, so the number in front may be
                // larger than the list: "3 A B |" means that one of the three groups has an empty
                // name.
                if (tvl::GroupeCourant().Nom.Longueur) s << ' ' << tvl::GroupeCourant().Nom.Texte();
                return false;
            });
            s << " |";
            tvl::UniteRelationsGroupeEleve().Parcourir(3, [&] {
                const auto& r = tvl::RelationGroupeEleveCourante();
                std::string nom;
                tvl::GroupeDonnerNomDe(r.Groupe, nom);
                s << ' ' << r.Eleve << ':' << nom << ':' << r.DateDebut << '-' << r.DateFin;
                return false;
            });
            reponse = s.str();
        } else if (cmd == "lieu") {
            std::string libelle;
            in >> libelle;
            reponse = tvl::CreerLieu(0, 0, Espaces(libelle)) ? "ok" : "ko";
        } else if (cmd == "lieux") {
            reponse = Liste(tvl::UniteLieux(), offsetof(tvl::Lieu, Libelle));
        } else if (cmd == "renommer_civilite") {
            uint32_t ident = 0;
            std::string libelle;
            in >> ident >> libelle;
            reponse = tvl::CivilitesTrouverParIdent(ident) && tvl::ModifierNomCivilite(Espaces(libelle)) ? "ok" : "ko";
        } else if (cmd == "civilites") {
            reponse = Liste(tvl::UniteCivilites(), offsetof(tvl::Civilite, Libelle));
        } else if (cmd == "supprimer_sms") {
            uint32_t ident = 0;
            in >> ident;
            const bool ok = tvl::ChercherSMSTypeParIdent(ident);
            if (ok) tvl::SupprimerSMSType();
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "sms") {
            reponse = Liste(tvl::UniteSMSTypes(), offsetof(tvl::SMSType, Libelle));
        } else if (cmd == "renommer_lettre") {
            uint32_t ident = 0;
            std::string libelle;
            in >> ident >> libelle;
            reponse = tvl::TrouverLettreTypeParIdent(ident) && tvl::ModifierLibelleLettreType(Espaces(libelle)) ? "ok" : "ko";
        } else if (cmd == "lettres") {
            reponse = Liste(tvl::UniteLettresTypes(), offsetof(tvl::LettreType, Libelle));
        } else if (cmd == "periode") {
            std::string nom;
            in >> nom;
            reponse = tvl::CreerPeriode(Espaces(nom), 0, true) ? "ok" : "ko";
        } else if (cmd == "renommerperiode") {
            std::string ancien, nouveau;
            in >> ancien >> nouveau;
            reponse = tvl::PeriodesTrouverParNom(Espaces(ancien)) && tvl::ModifierNomPeriode(Espaces(nouveau)) ? "ok" : "ko";
        } else if (cmd == "periodes") {
            reponse = Liste(tvl::UnitePeriodes(), offsetof(tvl::Periode, Nom));
        } else if (cmd == "discipline") {
            std::string code, libelle;
            in >> code >> libelle;
            reponse = tvl::CreerDiscipline(code, Espaces(libelle)) ? "ok" : "ko";
        } else if (cmd == "disciplines") {
            reponse = Liste(tvl::UniteDisciplines(), offsetof(tvl::Discipline, Code));
        } else if (cmd == "inspecteur") {
            // A member given the inspector function and linked to the discipline of that code.
            std::string nom, code;
            in >> nom >> code;
            // The creation leaves the new member current, and the change of function applies to
            // that member. The && keeps the function from being given to another member when the
            // creation fails.
            bool ok = tvl::CreerAgent(Espaces(nom), "") && tvl::ModifierFonctionAgent(tvl::RecupererFonctionIPR());
            // The member's number is kept now, before the discipline is looked up and the links
            // are created, since these receive the member by number.
            const uint32_t agent = tvl::StockageNumeroRecordCourant(tvl::UniteAgents().Table());
            tvl::TTableauIndices disciplines;
            {
                // The inner block exists for this guard: the position in the disciplines table is
                // saved before the search and released at the closing brace, before the links are
                // made. An unknown code simply leaves the array empty.
                tvl::TPositionSauvee position(tvl::UniteDisciplines().Table());
                if (tvl::DisciplinesChercherParCode(code))
                    disciplines.AjouterEnFin(tvl::StockageNumeroRecordCourant(tvl::UniteDisciplines().Table()));
            }
            ok = ok && tvl::CreerRelationsAgentDiscipline(agent, &disciplines);
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "renommer_agent") {
            std::string ancien, nouveau;
            in >> ancien >> nouveau;
            // Searches with empty first names, which is how "inspecteur" creates its members. A
            // member made by "agent" with first names is a different key.
            reponse = tvl::AgentsChercherParNom(Espaces(ancien), "") && tvl::ModifierNomAgent(Espaces(nouveau)) ? "ok" : "ko";
        } else if (cmd == "personnels") {
            // "n name[/inspector's disciplines] ..." in name order, names with '_' in place of spaces.
            std::ostringstream s;
            s << tvl::AgentsCompter();
            tvl::UniteAgents().Parcourir(2, [&] {
                std::string nom = tvl::AgentCourant().Nom.Texte(), disciplines;
                for (char& c : nom)
                    if (c == ' ') c = '_';
                s << ' ' << nom;
                if (tvl::AgentCourantEstInspecteur()) {
                    tvl::FormaterDisciplinesAgentCourant(disciplines);
                    s << '/' << disciplines;
                }
                return false;
            });
            reponse = s.str();
        } else if (cmd == "eleve") {
            std::string nom, prenom;
            in >> nom >> prenom;
            tvl::Eleve r;
            tvl::ElevesInitialiserEnregistrement(r);
            r.Nom.Affecter(nom);
            r.Prenom.Affecter(prenom);
            // Goes through the table's general creation with the creation command, using only a
            // name and a first name. No class is involved, unlike "inscrire", which also places
            // the pupil for the year.
            reponse = tvl::UniteEleves().Creer(&r, tvl::CM_CREER_ELEVE) ? "ok" : "ko";
        } else if (cmd == "supprimereleve") {
            // "supprimereleve name": the pupil of that name, the only one, deleted as the pupils list does.
            std::string nom;
            in >> nom;
            // The name of the pupil found is compared with the one asked for before anything is
            // deleted. If the search settles on a pupil spelled differently, the answer is
            // "absent" and that pupil stays.
            const bool ok = tvl::ElevesTrouverParNomSeul(nom) && tvl::EleveCourant().Nom.Texte() == nom;
            if (ok) tvl::SupprimerEleve();
            reponse = ok ? "ok" : "absent";
        } else if (cmd == "renommereleve") {
            // "renommereleve old new": the pupil of that name, the only one, renamed.
            std::string ancien, nouveau;
            in >> ancien >> nouveau;
            const bool ok = tvl::ElevesTrouverParNomSeul(ancien) && tvl::EleveCourant().Nom.Texte() == ancien;
            reponse = ok && tvl::ModifierNomEleve(nouveau) ? "ok" : "ko";
        } else if (cmd == "afps" || cmd == "repasmidi" || cmd == "repassoir") {
            // "<order> name value": the order for the pupil of that name.
            std::string nom;
            int valeur = 0;
            in >> nom >> valeur;
            bool ok = tvl::ElevesTrouverParNomSeul(nom) && tvl::EleveCourant().Nom.Texte() == nom;
            if (ok && cmd == "afps") {
                ok = tvl::ModifierTitulaireAFPSEleve(valeur != 0);
            } else if (ok) {
                // The meal orders take an array of record numbers, because they are made for a
                // selection of pupils, so the single pupil is wrapped in an array of one. The
                // first-aid order above works on the current pupil and needs none.
                tvl::TTableauIndices eleves;
                eleves.AjouterEnFin(tvl::StockageNumeroRecordCourant(tvl::UniteEleves().Table()));
                ok = cmd == "repasmidi" ? tvl::ModifierRepasMidiTableauEleves(eleves, valeur != 0)
                                        : tvl::ModifierRepasSoirTableauEleves(eleves, valeur != 0);
            }
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "eleves") {
            // "n name:first-aid:meals of the seven days ..."
            std::ostringstream s;
            s << tvl::ElevesCompter();
            tvl::UniteEleves().Parcourir(2, [&] {
                const tvl::Eleve& e = tvl::EleveCourant();
                s << ' ' << e.Nom.Texte() << ':' << int(e.Secourisme) << ':';
                // Each value is turned into an int because a uint8_t would be written as a
                // character. The digits follow one another without a separator, one per element of
                // Repas, so the position of a digit tells the day.
                for (uint8_t repas : e.Repas) s << int(repas);
                return false;
            });
            reponse = s.str();
        } else if (cmd == "coordonnees") {
            // "coordonnees name": "address 1|2|3|4|postcode|town|e-mail|e-mail flag|mobile|SMS flag".
            std::string nom;
            in >> nom;
            if (tvl::ElevesTrouverParNomSeul(nom) && tvl::EleveCourant().Nom.Texte() == nom) {
                const tvl::Eleve& e = tvl::EleveCourant();
                std::ostringstream s;
                // Each line of the address is followed by its bar even when it is empty, so the
                // later fields keep their rank. An address with only its first line filled reads
                // "1 RUE X||||75001|" and so on. Spaces are left as they are, the bar being the
                // separator.
                for (const auto& ligne : e.Adresse) s << ligne.Texte() << '|';
                s << e.CodePostal.Texte() << '|' << e.Ville.Texte() << '|' << e.Email.Texte() << '|' << int(e.EmailAutorise)
                  << '|' << e.Portable.Texte() << '|' << int(e.SmsAutorise);
                reponse = s.str();
            } else {
                reponse = "ko";
            }
        } else if (cmd == "professeur" || cmd == "mdpprof" || cmd == "disciplineprof") {
            // "professeur name first-name", "mdpprof name first-name password",
            // "disciplineprof name first-name code" (the discipline through its order).
            std::string nom, prenom, valeur;
            in >> nom >> prenom >> valeur;
            bool ok;
            if (cmd == "professeur") {
                ok = tvl::CreerProfesseur(nom, prenom);
            } else {
                ok = tvl::ProfesseursTrouverParNomPrenom(nom, prenom);
                if (ok && cmd == "mdpprof") {
                    // The password is coded before it is handed over for storage, and
                    // "professeurs" decodes the stored field to show it again. The two calls must
                    // stay a matching pair, or the listing would no longer show what was typed.
                    ok = tvl::ModifierMotDePasseProfesseurCourant(tvl::TMotDePasse::Codage.Coder(valeur, ""), false);
                } else if (ok) {
                    // The teacher refers to a discipline by record number, so the code is looked
                    // up first. An unknown code stops here and leaves the teacher's present
                    // discipline untouched.
                    ok = tvl::DisciplinesChercherParCode(valeur) &&
                         tvl::ModifierDisciplineProfesseurCourant(tvl::StockageNumeroRecordCourant(tvl::UniteDisciplines().Table()));
                }
            }
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "portable_eleve" || cmd == "email_eleve") {
            // "<order> name text": one field of the pupil of that name, written alone.
            std::string nom, texte;
            in >> nom >> texte;
            const bool ok = tvl::ElevesTrouverParNomSeul(nom) && tvl::EleveCourant().Nom.Texte() == nom;
            reponse = ok && tvl::ModifierChampEleve(cmd == "email_eleve" ? tvl::ChampEleve::Email : tvl::ChampEleve::TelPortable, texte)
                          ? "ok"
                          : "ko";
        } else if (cmd == "portable_prof" || cmd == "email_prof" || cmd == "coordonnees_prof") {
            // "portable_prof name first-name text", "email_prof name first-name text";
            // "coordonnees_prof name first-name": "e-mail|mobile".
            std::string nom, prenom, texte;
            in >> nom >> prenom >> texte;
            bool ok = tvl::ProfesseursTrouverParNomPrenom(nom, prenom);
            if (ok && cmd == "coordonnees_prof") {
                reponse = tvl::LireEmailProfesseurCourant(1) + '|' + tvl::LireTelPortableProfesseurCourant();
            } else {
                // Also reached by "coordonnees_prof" when the teacher is not found. The test on ok
                // then prevents any writing, and the answer is "ko".
                if (ok) ok = cmd == "email_prof" ? tvl::ModifierEmailProfesseur(texte, 1) : tvl::ModifierTelPortableProfesseur(texte);
                reponse = ok ? "ok" : "ko";
            }
        } else if (cmd == "professeurs") {
            // "n name:password in clear:discipline code ..." in name order, the default teacher first.
            std::ostringstream s;
            s << tvl::ProfesseursCompter();
            tvl::UniteProfesseurs().Parcourir(2, [&] {
                const tvl::Professeur& p = tvl::ProfesseurCourant();
                std::string discipline;
                // A teacher may have no discipline, stored as 0. The text then stays empty and the
                // entry ends with its colon, as it also does when the discipline's record cannot
                // be reached.
                if (p.Discipline != 0 && tvl::StockageAllerAuRecord(tvl::UniteDisciplines().Table(), p.Discipline))
                    discipline = tvl::DisciplineCourante().Code.Texte();
                s << ' ' << p.Nom.Texte() << ':' << tvl::TMotDePasse::Codage.Decoder(p.MotDePasse.Texte()) << ':' << discipline;
                return false;
            });
            reponse = s.str();
        } else if (cmd == "decision_orientation") {
            // "decision_orientation code name...": the named pupils' council decision on that
            // orientation, as the entry screen makes it for the pupils selected: in one bracket.
            std::string code, nom;
            in >> code;
            std::vector<uint32_t> eleves;
            bool ok = tvl::OrientationsTrouverParCode(code);
            // The orientation's number is kept before the pupils are searched. It is 0 when the
            // code is unknown, and in that case the loop below does not start and nothing is
            // changed.
            const uint32_t orientation = ok ? tvl::NumeroCourant(tvl::UniteOrientations()) : 0;
            // Stops at the first name that is not found, leaving ok false, so a misspelt pupil
            // means that no decision is written for any of the others either. The whole list is
            // gathered first because the change is made in one call.
            while (ok && in >> nom) {
                ok = tvl::ElevesTrouverParNomSeul(nom) && tvl::EleveCourant().Nom.Texte() == nom;
                if (ok) eleves.push_back(tvl::NumeroCourant(tvl::UniteEleves()));
            }
            // The call returns how many pupils were changed, and fewer than were named counts as a
            // failure: three names with two changes answer "ko".
            ok = ok && tvl::ModifierOrientationEtapes(eleves, tvl::kGenreDecisionConseil, 1, orientation, {}) ==
                           eleves.size();
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "modele_orientation") {
            // "modele_orientation name": the statistics model's order code and shown flag of each
            // rubrique, "code+" or "code-", after taking in the other stations' changes.
            std::string nom;
            in >> nom;
            essai::PrendreChangementsStations();
            if (tvl::ModelesOrientationTrouverParNom(nom)) {
                const tvl::ModeleOrientation& m = tvl::ModeleOrientationCourant();
                std::ostringstream o;
                // Writes one entry per rubrique in their fixed order, separated by spaces. Orders
                // 2 and 1 with only the first shown give "2+ 1-".
                for (int r = 0; r < tvl::kNombreRubriquesOrientation; ++r)
                    o << (r ? " " : "") << m.Ordres[r] << (m.Visibles[r] ? "+" : "-");
                reponse = o.str();
            } else {
                reponse = "ko";
            }
        } else if (cmd == "largeur_modele_orientation") {
            // "largeur_modele_orientation name rubrique size width": one width of the statistics
            // model written, as the statistics screen writes a widened column.
            std::string nom;
            // Starting at -1 makes a missing argument fail the range test below. A start at 0
            // would silently select the first rubrique or the first size.
            int rubrique = -1, taille = -1;
            uint32_t largeur = 0;
            in >> nom >> rubrique >> taille >> largeur;
            // Both indexes are checked against the array sizes before Largeurs is written, since
            // they come straight from the command line and are used unchecked after this test.
            bool ok = tvl::ModelesOrientationTrouverParNom(nom) && rubrique >= 0 &&
                      rubrique < tvl::kNombreRubriquesOrientation && taille >= 0 && taille < tvl::kNombreLargeursRubrique;
            if (ok) {
                tvl::ModeleOrientation m = tvl::ModeleOrientationCourant();
                m.Largeurs[rubrique][taille] = largeur;
                ok = tvl::ModelesOrientationModifier(m);
            }
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "inscrire") {
            // A pupil created in a class for the year.
            std::string nom, classe;
            in >> nom >> classe;
            // The first name "Paul" and the birth date 40000 are the same for every pupil made
            // here. "placer" searches with exactly these two values, so they have to be changed
            // together.
            reponse = tvl::CreerEleve(nom, "Paul", NumeroClasse(classe), 40000) ? "ok" : "ko";
        } else if (cmd == "placer") {
            std::string nom, classe;
            double debut = 0, fin = 0;
            in >> nom >> classe >> debut >> fin;
            const bool trouve = tvl::ElevesTrouverParNomPrenomDate(nom, "Paul", 40000);
            const uint32_t eleve = trouve ? tvl::StockageNumeroRecordCourant(tvl::UniteEleves().Table()) : 0;
            // The placement returns one of several results, and only Fait counts as success. An
            // unknown pupil gives 0 above and ends the expression before the placement is
            // attempted.
            reponse = eleve && tvl::AffecterEleveALaClasse(eleve, NumeroClasse(classe), debut, fin) == tvl::ResultatPlacement::Fait
                          ? "ok"
                          : "ko";
        } else if (cmd == "inscriptions") {
            // "pupil:class:first-last ..." in the order of the pupils, then of the ends.
            std::ostringstream s;
            s << tvl::RelationsClasseEleveCompter();
            tvl::UniteRelationsClasseEleve().Parcourir(3, [&] {
                const auto& r = tvl::RelationClasseEleveCourante();
                std::string eleve, classe;
                tvl::LireNomPrenomEleve(r.Eleve, eleve);
                tvl::LireNomClasse(r.Classe, classe);
                for (char& c : eleve)
                    if (c == ' ') c = '_';
                s << ' ' << eleve << ':' << classe << ':' << r.DateDebut << '-' << r.DateFin;
                return false;
            });
            reponse = s.str();
        } else if (cmd == "lienfamille") {
            // A class linked to a sub-family of a family of classes, both made when missing.
            std::string classe, famille, rubrique;
            in >> classe >> famille >> rubrique;
            // Looked up first but tested only in the last line. The family and the sub-family are
            // thus found or created even when the class is unknown, and only the link itself is
            // held back.
            const uint32_t element = NumeroClasse(classe);
            // Tries the search and creates the family only if it fails. Either way the family is
            // then the current record, from which the next line takes its number.
            bool ok = tvl::FamilleTrouverParNom(tvl::kFamilleClasses, Espaces(famille)) ||
                      tvl::FamilleCreer(tvl::kFamilleClasses, Espaces(famille));
            const uint32_t f = ok ? tvl::StockageNumeroRecordCourant(tvl::UniteFamilles().Table()) : 0;
            ok = ok && (tvl::SousFamilleTrouverParNom(f, Espaces(rubrique)) || tvl::SousFamilleCreer(f, Espaces(rubrique)));
            // Searched again after the step above so that the sub-family is the current record
            // whether it already existed or has just been created. Its number is read from the
            // cursor on the next line.
            ok = ok && tvl::SousFamilleTrouverParNom(f, Espaces(rubrique));
            const uint32_t sf = ok ? tvl::StockageNumeroRecordCourant(tvl::UniteSousFamilles().Table()) : 0;
            reponse = ok && element != 999999 && tvl::RelationFamilleCreer(sf, element) ? "ok" : "ko";
        } else if (cmd == "liensfamille") {
            std::ostringstream s;
            s << tvl::RelationsFamilleCompter();
            tvl::UniteRelationsFamille().Parcourir(1, [&] {
                s << ' ' << tvl::RelationFamilleLireNomElement() << '>' << tvl::RelationFamilleLireNomSousFamille();
                return false;
            });
            reponse = s.str();
        } else if (cmd == "entreprise") {
            std::string nom;
            in >> nom;
            reponse = tvl::CreerEntreprise(Espaces(nom)) ? "ok" : "ko";
        } else if (cmd == "adresseentreprise") {
            std::string nom, texte;
            int ligne = 0;
            in >> nom >> ligne >> texte;
            reponse = tvl::EntreprisesTrouverParRaisonSociale(Espaces(nom)) && tvl::ModifierAdresseEntreprise(ligne, Espaces(texte))
                          ? "ok"
                          : "ko";
        } else if (cmd == "entreprises") {
            std::ostringstream s;
            s << tvl::EntreprisesCompter();
            tvl::UniteEntreprises().Parcourir(1, [&] {
                s << ' ' << tvl::RecupererRaisonSocialeEntreprise();
                for (int l = 1; l <= 4; ++l) s << '|' << tvl::RecupererAdresseEntreprise(l);
                return false;
            });
            reponse = s.str();
        } else if (cmd == "agent") {
            std::string nom, prenoms;
            in >> nom >> prenoms;
            reponse = tvl::CreerAgent(Espaces(nom), Espaces(prenoms)) ? "ok" : "ko";
        } else if (cmd == "loginagent") {
            std::string nom, prenoms, login;
            in >> nom >> prenoms >> login;
            reponse = tvl::AgentsChercherParNom(Espaces(nom), Espaces(prenoms)) && tvl::ModifierLoginAgent(login) ? "ok" : "ko";
        } else if (cmd == "loginsagents") {
            // Each member's name and decoded login, in the members' ident order.
            std::ostringstream s;
            tvl::UniteAgents().Parcourir(1, [&] {
                std::string nom, login;
                tvl::LireNomAgentCourant(nom);
                tvl::LireLoginAgentCourant(login);
                s << nom << '=' << login << ' ';
                return false;
            });
            reponse = s.str();
        } else if (cmd == "fichesagents") {
            // "n name:first names:fixed phone:web login:web password as shown[/disciplines] ..." in
            // name order, '_' in place of spaces.
            std::ostringstream s;
            s << tvl::AgentsCompter();
            tvl::UniteAgents().Parcourir(2, [&] {
                std::string prenoms, tel, login, mdp, disciplines;
                tvl::LirePrenomsAgentCourant(prenoms);
                tvl::LireTelFixeAgentCourant(tel);
                tvl::LireLoginAgentCourant(login);
                tvl::LireMotDePasseAgentCourant(mdp);
                std::string f = tvl::AgentCourant().Nom.Texte() + ':' + prenoms + ':' + tel + ':' + login + ':' + mdp;
                if (tvl::AgentCourantEstInspecteur()) {
                    tvl::FormaterDisciplinesAgentCourant(disciplines);
                    f += '/' + disciplines;
                }
                // The replacement runs over the whole entry once it is put together, so that no
                // field can bring in a space. The colons and the slash are not affected.
                for (char& c : f)
                    if (c == ' ') c = '_';
                s << ' ' << f;
                return false;
            });
            reponse = s.str();
        } else if (cmd == "identifiantsprofs") {
            // "n name:first-name:web login:web password in clear ..." in name order, the default
            // teacher left out.
            std::ostringstream s;
            // The default teacher is record 1. He is taken off the count here and skipped in the
            // walk below, and the two must agree: four records give "3" followed by three entries.
            s << tvl::ProfesseursCompter() - 1;
            tvl::UniteProfesseurs().Parcourir(2, [&] {
                const tvl::Professeur& p = tvl::ProfesseurCourant();
                if (tvl::StockageNumeroRecordCourant(tvl::UniteProfesseurs().Table()) == 1) return false;
                s << ' ' << p.Nom.Texte() << ':' << p.Prenom.Texte() << ':' << tvl::LireLoginProfesseurCourant() << ':'
                  << tvl::TCustomCodage::Decoder(tvl::LireMotDePasseInternetCodeProfesseurCourant());
                return false;
            });
            reponse = s.str();
        } else if (cmd == "absence" || cmd == "fermer_absence") {
            // "absence name start end" opens (end -1) or makes an absence of the pupil of that name;
            // "fermer_absence name start end" closes the pupil's absence of that start at that end.
            std::string nom;
            // Signed and 64 bits wide so that both -1 and a full 32-bit place can be read.
            // Converted to uint32_t below, -1 becomes 4294967295, the end handed over for an
            // absence left open.
            int64_t debut = 0, fin = 0;
            in >> nom >> debut >> fin;
            bool ok = tvl::ElevesTrouverParNomSeul(nom) && tvl::EleveCourant().Nom.Texte() == nom;
            const uint32_t eleve = ok ? tvl::StockageNumeroRecordCourant(tvl::UniteEleves().Table()) : 0;
            if (ok && cmd == "absence") {
                ok = tvl::AbsenceCreer(eleve, 0, uint32_t(debut), uint32_t(fin), 0);
            } else if (ok) {
                // The walk over a pupil's absences takes a plain function and an untyped pointer,
                // so the callback cannot capture anything. This structure carries the start looked
                // for in and the record found out, with 0 meaning none.
                struct Cherche {
                    uint32_t debut;
                    uint32_t trouve;
                } c{uint32_t(debut), 0};
                tvl::EleveParcourirAbsences(
                    [](void* d) {
                        auto& c = *static_cast<Cherche*>(d);
                        if (tvl::AbsenceCourante().PlaceDebut != c.debut) return false;
                        // The number is kept instead of relying on the cursor after the walk. The
                        // lines below go back to that record explicitly, because the changes of
                        // end and of half-days apply to the current absence.
                        c.trouve = tvl::StockageNumeroRecordCourant(tvl::UniteAbsences().Table());
                        return true;
                    },
                    &c);
                // As the closing of the absence rules does: the end, then the report-card half-days of
                // the absence as it now stands, raw.
                ok = c.trouve != 0 && tvl::StockageAllerAuRecord(tvl::UniteAbsences().Table(), c.trouve) &&
                     tvl::AbsenceModifierPlaceFin(uint32_t(fin)) &&
                     tvl::AbsenceModifierDJBulletin(int32_t(tvl::AbsenceCompterDJHorsDispenses() * 100));
            }
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "absences") {
            // "n ident:pupil's name:start-end[:open] ..." by ident.
            std::ostringstream s;
            s << tvl::AbsencesNombre();
            tvl::UniteAbsences().Parcourir(1, [&] {
                const tvl::Absence& a = tvl::AbsenceCourante();
                std::string nom = "?";
                // The position in the pupils' table is kept while the absence's pupil is looked
                // up. If that pupil cannot be reached the name stays "?", so an absence left
                // without its pupil is still listed.
                tvl::TPositionSauvee pe(tvl::UniteEleves().Table());
                if (tvl::StockageAllerAuRecord(tvl::UniteEleves().Table(), a.Eleve)) nom = tvl::EleveCourant().Nom.Texte();
                s << ' ' << a.Ident << ':' << nom << ':' << a.PlaceDebut << '-' << a.PlaceFin;
                if (tvl::AbsenceEstOuverte()) s << ":ouverte";
                return false;
            });
            reponse = s.str();
        } else if (cmd == "grille_absence") {
            // "grille_absence first last weeks name..." enters places first..last of the week (among
            // the open days), with no reason, for the named pupils in each week of the list ("2,3").
            int32_t premiere = 0, derniere = 0;
            std::string semaines, nom;
            in >> premiere >> derniere >> semaines;
            std::vector<uint32_t> qui;
            bool ok = true;
            // After a name that is not found the loop still reads the rest, but ok stays false and
            // no further pupil is added. Nothing is entered then, not even for the pupils found
            // earlier.
            while (in >> nom) {
                ok = ok && tvl::ElevesTrouverParNomSeul(nom) && tvl::EleveCourant().Nom.Texte() == nom;
                if (ok) qui.push_back(tvl::StockageNumeroRecordCourant(tvl::UniteEleves().Table()));
            }
            // this station's own grid, as a batch holds one: no screen's request is set
            tvl::GrilleAbsences grille;
            std::istringstream liste(semaines);
            // Cuts the list at the commas: "2,3" adds week 2, then week 3. The weeks and the
            // reason must be in the request before the grid is built below.
            for (std::string s; std::getline(liste, s, ',');) grille.Demande.Semaines.Ajouter(std::atoi(s.c_str()));
            grille.Demande.Motif = 0;
            if (ok) {
                tvl::GrilleAbsenceDefinirEleves(grille, qui);
                // The grid is built once its pupils and its weeks are known, and the interval is
                // entered into the built grid. These three calls depend on this order.
                tvl::GrilleAbsenceConstruire(grille);
                tvl::GrilleAbsenceSaisirIntervalle(grille, premiere, derniere, false, false);
            }
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "quinzaine") {
            essai::PoserQuinzaineStation();
            reponse = "ok";
        } else if (cmd == "demijournees") {
            // "demijournees name start": the half-days of the pupil's absence of that start, raw, raw
            // without those exempted from anyway, computed (hundredths), and its report-card ones.
            std::string nom;
            std::pair<uint32_t, uint32_t> cherche{0, 0}; // start, record found
            in >> nom >> cherche.first;
            if (tvl::ElevesTrouverParNomSeul(nom) && tvl::EleveCourant().Nom.Texte() == nom)
                tvl::EleveParcourirAbsences(
                    [](void* d) {
                        auto& c = *static_cast<std::pair<uint32_t, uint32_t>*>(d);
                        if (tvl::AbsenceCourante().PlaceDebut != c.first) return false;
                        c.second = tvl::StockageNumeroRecordCourant(tvl::UniteAbsences().Table());
                        return true;
                    },
                    &cherche);
            // The counts below take no absence as argument: they work on the current one, so the
            // record found by the walk is made current first. A pupil or a start that was not
            // found leaves 0 in second and answers "ko".
            if (cherche.second != 0 && tvl::StockageAllerAuRecord(tvl::UniteAbsences().Table(), cherche.second)) {
                std::ostringstream s;
                // From place 0 to kPlaceOuverte, the bounds leave nothing of the absence out, so
                // the first figure covers the whole of it.
                s << tvl::AbsenceCompterDJBrutesEntre(0, tvl::kPlaceOuverte) << ' ' << tvl::AbsenceCompterDJHorsDispenses() << ' '
                  << tvl::AbsenceCompterDJCalculees() << ' ' << tvl::AbsenceDJBulletin();
                reponse = s.str();
            } else {
                reponse = "ko";
            }
        } else if (cmd == "sanction_dossier") {
            // A sanction of the date given, in a file of the first behaviour object.
            double date = 0;
            in >> date;
            tvl::Sanction r{};
            r.Date = date;
            // The object is made current by its position, and its record number is then read from
            // the cursor. The same number goes both into the sanction and to the routine that
            // makes the file, so that the two name the same object.
            const bool objet = tvl::ObjetsDossierAllerAuNieme(1, 0);
            r.ObjetDossier = objet ? tvl::NumeroCourant(tvl::UniteObjetsDossier()) : 0;
            reponse = objet && tvl::SanctionCreerDansDossier(r, r.ObjetDossier) ? "ok" : "ko";
        } else if (cmd == "supprimer_dossier") {
            uint32_t ident = 0;
            in >> ident;
            reponse = "ko";
            if (tvl::DossiersTrouverParIdent(ident)) {
                tvl::DossierSupprimer();
                // The deletion is judged by its effect: the file is searched again by its Ident,
                // and finding it still there is the failure.
                reponse = tvl::DossiersTrouverParIdent(ident) ? "ko" : "ok";
            }
        } else if (cmd == "dossiers") {
            reponse = DossiersEtSanctions();
        } else if (cmd == "passage") {
            // "passage pupil minutes": a visit of the pupil of that name leaving that many minutes into
            // the year's second week; answers its ident.
            std::string nom;
            int minutes = 0;
            in >> nom >> minutes;
            // A date is counted in days, so 7 moves to the second week and a minute is 1/1440 of a
            // day: 90 minutes add 0.0625. Writing 1440.0 matters, because a division between
            // integers would give 0 for any time under a day.
            const bool ok = tvl::ElevesTrouverParNomSeul(nom) &&
                            tvl::CreerPassageInfirmerie(tvl::StockageNumeroRecordCourant(tvl::UniteEleves().Table()),
                                                        tvl::ConvertirPlaceEnDate(0) + 7 + minutes / 1440.0);
            reponse = ok ? std::to_string(tvl::PassageInfirmerieCourant().Ident) : "ko";
        } else if (cmd == "passages") {
            // "passages pupil": the pupil's visits, "ident:minutes" each, in departure order
            std::string nom;
            in >> nom;
            reponse = tvl::ElevesTrouverParNomSeul(nom) ? "" : "inconnu";
            for (uint32_t n : tvl::PassagesInfirmerieDeLEleve(tvl::StockageNumeroRecordCourant(tvl::UniteEleves().Table()))) {
                const auto r = tvl::LireEnregistrement<tvl::PassageInfirmerie>(n);
                // Undoes the sum made by "passage": 0.0625 day times 1440 gives 90. It is rounded
                // to the nearest whole number because a date held as a double may come back as
                // 89.9999, which a plain conversion would cut to 89.
                reponse += (reponse.empty() ? "" : " ") + std::to_string(r->Ident) + ":" +
                           std::to_string(std::lround((r->HeureDepart - tvl::ConvertirPlaceEnDate(0) - 7) * 1440));
            }
            if (reponse.empty()) reponse = "aucun";
        } else if (cmd == "supprimerpassages") {
            // "supprimerpassages ident...": one array order, built from this station's records as they
            // stand; answers the order's error, "ok" without
            std::vector<uint32_t> numeros;
            // Reads Idents until the end of the line or the first word that is not a number. An
            // Ident this station does not know is left out, so the order may carry fewer visits
            // than were typed.
            for (uint32_t ident = 0; in >> ident;)
                if (tvl::PassagesInfirmerieTrouverParIdent(ident)) numeros.push_back(tvl::PassageInfirmerieNumeroCourant());
            auto* idents = new tvl::TTableauIndices(16);
            // The order is given Idents and not record numbers, each one read from the record as
            // this station holds it. The array is passed to the order in the next line and is not
            // freed here.
            for (uint32_t n : numeros) idents->AjouterEnFin(tvl::PassageInfirmerieIdentDe(n));
            std::unique_ptr<tvl::TOrdreReseau> ordre(new tvl::TOrdreSupprimerTableauPassageInfirmerie(idents));
            std::unique_ptr<tvl::TErreur> erreur(ordre->Traiter(nullptr));
            reponse = erreur ? tvl::TexteErreur(*erreur) : "ok";
            std::replace(reponse.begin(), reponse.end(), '\n', '|');
        } else if (cmd == "suivre") {
            // the tables' watch as a docked screen holds it: what each outermost bracket touched
            tvl::SuivreTablesModifiees([](const std::set<std::string>& tags) { touchees.insert(tags.begin(), tags.end()); });
            reponse = "ok";
        } else if (cmd == "touchees") {
            // The tags come from a set, so each appears once and in alphabetical order however
            // many brackets touched the table. "-" stands for none, since an empty line would be
            // hard to tell from a lost answer. Clearing afterwards makes the next answer cover
            // only later changes.
            for (const std::string& t : touchees) reponse += (reponse.empty() ? "" : " ") + t;
            if (reponse.empty()) reponse = "-";
            touchees.clear();
        } else if (cmd == "motifprof") {
            std::string libelle;
            in >> libelle;
            reponse = tvl::CreerMotifAbsenceProfesseur(Espaces(libelle), 0x0000FF, tvl::kGenreMotifAdministratif) ? "ok" : "ko";
        } else if (cmd == "formation_orientation") {
            // an orientation of that code and a speciality of that label under it
            std::string code, libelle;
            in >> code >> libelle;
            // The speciality is attached to the orientation that is current, which is the one just
            // created. Should the creation fail, the && keeps the speciality from going under an
            // orientation left current by an earlier command.
            const bool ok = tvl::OrientationsCreer(code, 1) &&
                            tvl::SpecialitesCreer(Espaces(libelle), tvl::NumeroCourant(tvl::UniteOrientations()));
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "renommer_orientation") {
            // the orientation of that code given another, as the levels page writes it
            std::string code, nouveau;
            in >> code >> nouveau;
            // The cycle passed is the one read from the orientation just found, so only the code
            // changes. The routine takes both values, and another number here would alter the
            // cycle along with the name.
            const bool ok = tvl::OrientationsTrouverParCode(code) &&
                            tvl::ModifierOrientationReference(tvl::NumeroCourant(tvl::UniteOrientations()), nouveau,
                                                              tvl::OrientationCourante().Cycle);
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "renommer_specialite") {
            // the speciality of that orientation and label given another label, as its page writes it
            std::string code, libelle, nouveau;
            in >> code >> libelle >> nouveau;
            const bool ok = tvl::OrientationsTrouverParCode(code) &&
                            tvl::SpecialitesTrouverParLibelle(tvl::NumeroCourant(tvl::UniteOrientations()), Espaces(libelle)) &&
                            tvl::RenommerSpecialiteOrientation(tvl::NumeroCourant(tvl::UniteSpecialites()), Espaces(nouveau));
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "supprimer_orientation") {
            std::string code;
            in >> code;
            reponse = tvl::OrientationsTrouverParCode(code) &&
                              tvl::SupprimerOrientationReference(tvl::NumeroCourant(tvl::UniteOrientations()))
                          ? "ok"
                          : "ko";
        } else if (cmd == "orientation") {
            // "orientation CODE": "cycle=<n> niveaux=<links>" as this station reads it, "inconnu" without
            std::string code;
            in >> code;
            if (!tvl::OrientationsTrouverParCode(code)) {
                reponse = "inconnu";
            } else {
                const uint32_t o = tvl::NumeroCourant(tvl::UniteOrientations());
                int liens = 0;
                tvl::ParcourirNumeros(tvl::UniteRelationsOrientationNiveau().Table(), [&] {
                    // The comparison is worth 1 or 0, so adding it counts the links that point to
                    // this orientation. The orientation's number was kept before the walk started.
                    liens += tvl::RelationOrientationNiveauCourante().Orientation == o;
                    return false;
                });
                reponse = "cycle=" + std::to_string(tvl::OrientationCourante().Cycle) + " niveaux=" + std::to_string(liens);
            }
        } else if (cmd == "etablissement_accueil") {
            std::string code, nom;
            in >> code >> nom;
            reponse = tvl::EtablissementsAccueilCreer(code, Espaces(nom), "", "") ? "ok" : "ko";
        } else if (cmd == "supprimer_etablissement_accueil") {
            std::string code, nom;
            in >> code >> nom;
            const bool ok = tvl::EtablissementsAccueilTrouverCodeNom(code, Espaces(nom));
            if (ok) tvl::EtablissementsAccueilSupprimer();
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "offrir_formation") {
            // the speciality of that orientation and label offered by the establishment of that code and
            // name, both as this station sees them
            std::string orientation, libelle, code, nom;
            in >> orientation >> libelle >> code >> nom;
            bool ok = tvl::OrientationsTrouverParCode(orientation) &&
                      tvl::SpecialitesTrouverParLibelle(tvl::NumeroCourant(tvl::UniteOrientations()), Espaces(libelle));
            // The speciality's number is kept before the establishment is searched, and 0 is
            // passed on to nothing: once ok is false the calls below are skipped.
            const uint32_t specialite = ok ? tvl::NumeroCourant(tvl::UniteSpecialites()) : 0;
            ok = ok && tvl::EtablissementsAccueilTrouverCodeNom(code, Espaces(nom));
            ok = ok && tvl::RelationsSpecialiteEtablissementAccueilCreer(specialite, tvl::NumeroCourant(tvl::UniteEtablissementsAccueil()));
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "offres_formations") {
            // "n speciality:establishment ..." by the link's Ident, each end by its Ident (0 when it is missing)
            auto ident = [](tvl::TUniteTable& u, uint32_t numero) -> uint32_t {
                tvl::TPositionSauvee p(u.Table());
                return numero && tvl::StockageAllerAuRecord(u.Table(), numero) ? reinterpret_cast<const uint32_t*>(u.Tampon())[1] : 0;
            };
            std::ostringstream o;
            o << tvl::UniteRelationsSpecialiteEtablissementAccueil().Compter();
            tvl::UniteRelationsSpecialiteEtablissementAccueil().Parcourir(1, [&] {
                const tvl::RelationSpecialiteEtablissementAccueil r = tvl::RelationSpecialiteEtablissementAccueilCourante();
                o << ' ' << ident(tvl::UniteSpecialites(), r.Specialite) << ':'
                  << ident(tvl::UniteEtablissementsAccueil(), r.EtablissementAccueil);
                return false;
            });
            reponse = o.str() + " etablissements " + std::to_string(tvl::UniteEtablissementsAccueil().Compter());

        } else if (cmd == "decisions") {
            // "decisions n": the council decision "2GT" for the first n pupils in record order, in
            // one change of the set, as the guidance entry screen makes it; the pupils changed.
            size_t n = 0;
            in >> n;
            // The orientation is created the first time and found afterwards. The search is made
            // again on the next line, which gives the right record number in both cases, or 0 if
            // the creation was refused.
            if (!tvl::OrientationsTrouverParCode("2GT")) tvl::OrientationsCreer("2GT", 2);
            const uint32_t orientation = tvl::OrientationsTrouverParCode("2GT") ? tvl::StockageNumeroRecordCourant(tvl::UniteOrientations().Table()) : 0;
            std::vector<uint32_t> eleves;
            tvl::ParcourirNumeros(tvl::UniteEleves().Table(), [&] {
                eleves.push_back(tvl::StockageNumeroRecordCourant(tvl::UniteEleves().Table()));
                // The pupil is added before the size is compared, so the walk stops right after
                // the n-th one. With fewer than n pupils it ends by itself and they are all taken;
                // with n at 0 or 1, one pupil is taken.
                return eleves.size() >= n;
            });
            reponse = std::to_string(tvl::ModifierOrientationEtapes(eleves, tvl::kGenreDecisionConseil, 1, orientation, {}));
        } else if (cmd == "decisionscomptees") {
            // the pupils that have a council decision
            size_t n = 0;
            tvl::ParcourirNumeros(tvl::UniteEleves().Table(), [&] {
                // Entree gives a pointer to the decision, null when the pupil has none. The
                // comparison therefore adds 1 for each pupil that has one at the same kind and
                // step that "decisions" writes.
                n += tvl::LireImageOrientationEleve(tvl::StockageNumeroRecordCourant(tvl::UniteEleves().Table()))
                         .Entree(tvl::kGenreDecisionConseil, 1) != nullptr;
                return false;
            });
            reponse = std::to_string(n);
        } else if (cmd == "synchro") {
            essai::PrendreChangementsStations();
            reponse = "ok";
        } else if (cmd == "baseprof" || cmd == "supprimerbaseprof") {
            // "baseprof name first-name number [date]": a generation of that teacher's base recorded
            // at that date (a day number), now without one;
            // "supprimerbaseprof name first-name number": its history records deleted as a set,
            // as the history screen deletes its selection.
            std::string nom, prenom;
            int32_t numero = 0;
            double date = 0;
            in >> nom >> prenom >> numero >> date;
            // The date is the optional last argument: left out, it stays 0 and the present moment
            // is used.
            if (date <= 0) date = tvl::Maintenant();
            bool ok = tvl::ProfesseursTrouverParNomPrenom(nom, prenom);
            const uint32_t professeur = ok ? tvl::NumeroCourant(tvl::UniteProfesseurs()) : 0;
            if (ok && cmd == "baseprof") {
                ok = tvl::EnregistrerGenerationBaseProfesseur(professeur, numero, 0, {2, 30, 1, 0}, date);
            } else if (ok) {
                // This set is initialised, filled and freed by hand. Every path through the branch
                // reaches the release at its end, and an early exit added in between would have to
                // free it as well.
                tvl::LongSet ensemble{};
                tvl::LongSetInitialiser(ensemble);
                // Goes through the history of that teacher only and keeps the records carrying the
                // number asked for. A record that cannot be read is passed over, the test on r
                // coming before the access to its number.
                for (uint32_t n : tvl::BasesDuProfesseur(professeur))
                    if (const auto r = tvl::LireEnregistrement<tvl::BaseProfesseur>(tvl::UniteBasesProfesseurs(), n); r && r->NumeroBase == numero)
                        tvl::LongSetAjouter(n, ensemble);
                ok = ensemble.Nombre > 0;
                tvl::SupprimerBasesProfesseurs(ensemble);
                // The set was not empty before the call, so finding it empty afterwards is taken
                // as the sign that all the records went. Anything left in it answers "ko".
                ok = ok && ensemble.Nombre == 0;
                tvl::LongSetLiberer(ensemble);
            }
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "basesprof") {
            // "NAME:number ..." in the record order of the history
            std::ostringstream s;
            tvl::UniteBasesProfesseurs().Parcourir(1, [&] {
                const tvl::BaseProfesseur b = tvl::BaseProfesseurCourante();
                std::string nom;
                if (b.Professeur && tvl::StockageAllerAuRecord(tvl::UniteProfesseurs().Table(), b.Professeur))
                    nom = tvl::ProfesseurCourant().Nom.Texte();
                // The write position is still 0 for the first entry, so the separating space is
                // put only from the second one on. A history record whose teacher cannot be
                // reached shows an empty name before the colon.
                s << (s.tellp() > 0 ? " " : "") << nom << ':' << b.NumeroBase;
                return false;
            });
            reponse = s.str();
        } else if (cmd == "acteurs") {
            reponse = Acteurs();
        } else if (cmd == "recharger") {
            // Leaves the base and opens it again with the same path, connection name and user
            // code, so what is read afterwards comes from a fresh opening and not from what the
            // station had in memory.
            tvl::ReseauDeconnecter(nullptr);
            reponse = essai::OuvrirStationTables(chemin, tvl::NomConnexion, tvl::CodeUtilisateurCourant) ? "ok" : "ko";
        } else if (cmd == "fermer") {
            tvl::ReseauDeconnecter(nullptr);
            // Answered here because the break skips the common writing at the foot of the loop.
            // The disconnection comes first, so whoever reads this "ok" knows that the station has
            // already left the base.
            std::cout << "ok" << std::endl;
            break;
        } else if (cmd == "famille" || cmd == "supprimer_premier" || cmd == "login_resp" || cmd == "familles" ||
                   cmd == "responsable" || cmd == "mdp_resp" || cmd == "portable_resp" || cmd == "email_resp") {
            // Guardians records named by guardian 1's name ("-" for no guardian 2).
            std::string nom1, nom2;
            in >> nom1 >> nom2;
            // The walk puts the cursor back: the record found is made current again after it.
            auto trouver = [&] {
                uint32_t numero = 0;
                tvl::UniteResponsables().Parcourir(1, [&] {
                    // Set for every record visited, not just for the right one. After a walk
                    // without a match it holds the last record, which is why the name is compared
                    // again below once that record is current. With an empty table it stays 0.
                    numero = tvl::StockageNumeroRecordCourant(tvl::UniteResponsables().Table());
                    return tvl::ResponsablesCourant().R[0].Nom.Texte() == nom1;
                });
                return numero && tvl::StockageAllerAuRecord(tvl::UniteResponsables().Table(), numero) &&
                       tvl::ResponsablesCourant().R[0].Nom.Texte() == nom1;
            };
            if (cmd == "famille") {
                tvl::Responsables r;
                tvl::ResponsablesInitialiserEnregistrement(r);
                r.R[0].Nom.Affecter(nom1);
                if (nom2 != "-") r.R[1].Nom.Affecter(nom2);
                reponse = tvl::CreerResponsables(r) ? "ok" : "ko";
            } else if (cmd == "supprimer_premier") {
                bool ok = trouver();
                tvl::LongSet references{};
                if (ok)
                    tvl::LongSetAjouter(
                        tvl::CoderReferenceResponsable(tvl::StockageNumeroRecordCourant(tvl::UniteResponsables().Table()), 1),
                        references);
                // The deletion asks through this hook. It is replaced for the length of the call
                // by one that answers 6 without showing anything, as no one is there to reply to a
                // question.
                tvl::PersonnesDonnees.AfficherMessage = [](const std::string&, bool) { return 6; };
                ok = ok && tvl::SupprimerResponsablesSelection(references);
                // Puts back the default hook, taken from a freshly built structure. This happens
                // whether the deletion succeeded or not, so later commands do not inherit the
                // automatic reply.
                tvl::PersonnesDonnees.AfficherMessage = tvl::PersonnesPourDonnees{}.AfficherMessage;
                tvl::LongSetLiberer(references);
                reponse = ok ? "ok" : "ko";
            } else if (cmd == "responsable") {
                // "responsable name rank": "name|mobile|sms|e-mail|administration consent|teachers' consent|login"
                const uint32_t rang = nom2 == "2" ? 2 : 1;
                if (trouver()) {
                    // The rank counts from 1 and the array from 0, so guardian 2 is R[1]. The
                    // routine reading the login takes the rank itself, and the two must not be
                    // confused.
                    const tvl::BlocResponsable& b = tvl::ResponsablesCourant().R[rang - 1];
                    std::string login;
                    tvl::LireLoginResponsable(rang, login);
                    std::ostringstream s;
                    s << b.Nom.Texte() << '|' << b.TelPortable.Texte() << '|' << int(b.AutorisationSMS) << '|' << b.Email.Texte()
                      << '|' << int(b.AutorisationEmail) << '|' << int(b.AutEmailProf) << '|' << login;
                    reponse = s.str();
                } else {
                    reponse = "ko";
                }
            } else if (cmd == "portable_resp" || cmd == "email_resp") {
                // "<order> name rank text": one field of the guardian, written as the guardians'
                // screen writes it, from the record as this station holds it.
                std::string texte;
                in >> texte;
                bool ok = trouver();
                if (ok) {
                    // The image is a full copy and b refers into it, so the text is set in the
                    // copy. The whole record is then written: the fields not named by the command
                    // go out with the values this station holds, which lets two stations change
                    // different fields from their own images.
                    tvl::Responsables image = tvl::ResponsablesCourant();
                    tvl::BlocResponsable& b = image.R[nom2 == "2" ? 1 : 0];
                    if (cmd == "email_resp") b.Email.Affecter(texte);
                    else b.TelPortable.Affecter(texte);
                    ok = tvl::ModifierResponsables(image);
                }
                reponse = ok ? "ok" : "ko";
            } else if (cmd == "mdp_resp") {
                // "mdp_resp name rank password": whether the guardian's password is that one
                std::string mot, clair;
                in >> mot;
                if (trouver()) tvl::LireMotDePasseResponsable(nom2 == "2" ? 2 : 1, clair);
                // The test for an empty word matters: when the password is left off the line and
                // the record is not found, both texts are empty and would otherwise compare as
                // equal and answer "oui".
                reponse = !mot.empty() && clair == mot ? "oui" : "non";
            } else if (cmd == "login_resp") {
                // "login_resp name rank login"
                std::string login;
                in >> login;
                reponse = trouver() && tvl::ModifierLoginResponsable(login, std::stoul(nom2)) ? "ok" : "ko";
            } else {
                // "n name1/name2:web login of guardian 1 ..." in Ident order.
                std::ostringstream s;
                s << tvl::ResponsablesCompter();
                tvl::UniteResponsables().Parcourir(1, [&] {
                    std::string login;
                    tvl::LireLoginResponsable(1, login);
                    s << ' ' << tvl::ResponsablesCourant().R[0].Nom.Texte() << '/' << tvl::ResponsablesCourant().R[1].Nom.Texte()
                      << ':' << login;
                    return false;
                });
                reponse = s.str();
            }
        } else if (cmd == "cloturer" || cmd == "cloture") {
            // "cloturer class period": the marks of the period closed for the class; "cloture": oui/non.
            std::string nom;
            uint32_t periode = 0;
            in >> nom >> periode;
            const bool classe = tvl::ClassesPositionnerSurNom(nom);
            const uint32_t c = tvl::StockageNumeroRecordCourant(tvl::UniteClasses().Table());
            if (cmd == "cloture") {
                reponse = classe && tvl::TesterClotureNotesPeriodeClasse(periode, c) ? "oui" : "non";
            } else {
                // The link between class and period is created when missing and then searched, so
                // that it is the current record on both paths. The closing below takes no link as
                // argument and applies to the current one.
                const bool lien = classe && (tvl::RelationsPeriodeClasseTrouver(c, periode) ||
                                             (tvl::CreerRelationPeriodeClasse(periode, c) && tvl::RelationsPeriodeClasseTrouver(c, periode)));
                reponse = lien && tvl::ModifierClotureNoteRelationPeriodeClasse(true) ? "ok" : "ko";
            }
        } else if (cmd == "bonus") {
            // "bonus class pupil period value": the pupil's bonus on a service of the class (made when missing).
            std::string nom, eleve;
            uint32_t periode = 0;
            int valeur = 0;
            in >> nom >> eleve >> periode >> valeur;
            bool ok = tvl::ClassesPositionnerSurNom(nom) && tvl::ElevesTrouverParNomSeul(eleve);
            const uint32_t c = tvl::StockageNumeroRecordCourant(tvl::UniteClasses().Table());
            uint32_t service = 0;
            // The first service (the class a service names is not carried between stations here).
            tvl::UniteServices().Parcourir(1, [&] {
                service = tvl::StockageNumeroRecordCourant(tvl::UniteServices().Table());
                return true;
            });
            // A service is made only when the table has none at all. A second "bonus" command
            // therefore reuses the one that exists, and the bonuses gather on the same service.
            if (ok && service == 0) {
                tvl::Service s;
                tvl::ServicesInitialiserEnregistrement(s);
                s.Matiere = 1;
                s.Classe = c;
                ok = tvl::UniteServices().Creer(&s, tvl::CM_CREER_SERVICE);
                service = tvl::StockageNumeroRecordCourant(tvl::UniteServices().Table());
            }
            if (ok && !tvl::ChercherRelationPeriodeService(periode, service)) ok = tvl::CreerRelationPeriodeService(periode, service);
            // The link between period and service is told to carry a bonus before any is given. It
            // is the current record here, left so by the search or the creation above.
            ok = ok && tvl::ModifierAvecBonusRelationPeriodeService(true);
            // The service is made current again because the next call receives only the value and
            // the period: the pupil and the service come from the current records. The pupil is
            // still the one found at the start of the branch.
            ok = ok && tvl::StockageAllerAuRecord(tvl::UniteServices().Table(), service) &&
                 tvl::DefinirBonusEleveService(int16_t(valeur), periode);
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "bonuslus") {
            // "n pupil:bonus ..." in Ident order.
            std::ostringstream s;
            s << tvl::RelationsEleveServiceCompter();
            tvl::UniteRelationsEleveService().Parcourir(1, [&] {
                const tvl::RelationEleveService& r = tvl::RelationEleveServiceCourante();
                tvl::SurEnregistrement(tvl::UniteEleves(), r.Eleve, [&] { s << ' ' << tvl::EleveCourant().Nom.Texte(); });
                s << ':' << r.Bonus;
                return false;
            });
            reponse = s.str();
        } else if (cmd == "devoir") {
            // A test of the tests table (not built here: its placeholder); answers its ident.
            tvl::TUniteTable& devoirs = *tvl::UniteParTag(".DEV");
            // The record type is not named here, so the buffer gets its size from the table's own
            // description. The table then fills in its initial values before the creation.
            std::vector<uint8_t> m(devoirs.Description().TailleMemoire);
            devoirs.InitialiserEnregistrement(m.data());
            reponse = devoirs.Creer(m.data(), devoirs.Commande(1, 0)) ? std::to_string(reinterpret_cast<const uint32_t*>(devoirs.Tampon())[1]) : "ko";
        } else if (cmd == "note" || cmd == "changer_note" || cmd == "supprimer_note") {
            // "<order> pupil test-ident [value]": the pupil's mark in the test, changed and deleted as
            // the marks entry does.
            std::string eleve;
            uint32_t devoir = 0, valeur = 0;
            in >> eleve >> devoir >> valeur;
            tvl::TUniteTable& devoirs = *tvl::UniteParTag(".DEV");
            // The pupil and the test must both be found, and both become current. Their record
            // numbers are read just below and are used only when this test succeeded.
            bool ok = tvl::ElevesTrouverParNomSeul(eleve) && devoirs.TrouverParIdent(devoir);
            const uint32_t e = tvl::StockageNumeroRecordCourant(tvl::UniteEleves().Table());
            const uint32_t d = ok ? tvl::StockageNumeroRecordCourant(devoirs.Table()) : 0;
            if (ok && cmd == "note") {
                ok = tvl::NoteDEleveCreer(uint16_t(valeur), e, d, true);
            } else if (ok) {
                // Finds the mark by its test and its pupil and makes it current. The change and
                // the deletion below act on that current mark, so neither is tried when the pair
                // has no mark.
                ok = tvl::NotesDEleveChercher(d, e);
                if (ok && cmd == "changer_note") ok = tvl::NoteDEleveSaisirValeur(uint16_t(valeur));
                else if (ok) ok = tvl::NoteDEleveEffacer();
            }
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "notes_devoir" || cmd == "notes_eleve") {
            // "n ident:pupil:test-ident:value ..." of a test's or a pupil's walk.
            std::string qui;
            in >> qui;
            std::ostringstream s;
            // The same callback serves the walk of a test and that of a pupil, and receives its
            // data through an untyped pointer. The entries are counted as they are written,
            // because the number goes in front of a list whose length is known only at the end.
            struct Vus {
                std::ostringstream* s;
                uint32_t n;
            } vus{&s, 0};
            auto ajouter = [](void* p) {
                auto& v = *static_cast<Vus*>(p);
                const tvl::NoteDEleve& r = tvl::NoteDEleveCourante();
                *v.s << ' ' << r.Ident << ':';
                tvl::SurEnregistrement(tvl::UniteEleves(), r.Eleve, [&] { *v.s << tvl::EleveCourant().Nom.Texte(); });
                tvl::TUniteTable& devoirs = *tvl::UniteParTag(".DEV");
                // The mark refers to its test by record number, while the answer shows the test's
                // Ident, the second 32-bit word of its record, the same number "devoir" answered.
                // A test that cannot be reached leaves that field out.
                tvl::SurEnregistrement(devoirs, r.Devoir, [&] { *v.s << ':' << reinterpret_cast<const uint32_t*>(devoirs.Tampon())[1]; });
                *v.s << ':' << r.Note;
                ++v.n;
                return false;
            };
            if (cmd == "notes_devoir") {
                tvl::TUniteTable& devoirs = *tvl::UniteParTag(".DEV");
                if (devoirs.TrouverParIdent(uint32_t(std::stoul(qui)))) tvl::NotesDEleveParcourirDevoir(ajouter, &vus);
            } else if (tvl::ElevesTrouverParNomSeul(qui)) {
                tvl::NotesDEleveParcourirEleve(ajouter, &vus);
            }
            // The count is put in front once the walk is over. A test or a pupil that is not found
            // leaves the walk unmade and answers a plain "0".
            reponse = std::to_string(vus.n) + s.str();
        } else if (cmd == "devoir_classe") {
            // "devoir_classe class subject-code locked": a test of a new service of the class and
            // subject, linked in the first period; answers its ident.
            std::string classe, code;
            int verrouille = 0;
            in >> classe >> code >> verrouille;
            const uint32_t c = NumeroClasse(classe);
            bool ok = c != 999999 && tvl::MatieresPositionnerSurCodeOuLibelle(code, true);
            uint32_t service = 0, periode = 0;
            if (ok) {
                tvl::Service s;
                tvl::ServicesInitialiserEnregistrement(s);
                s.Matiere = tvl::NumeroCourant(tvl::UniteMatieres());
                s.Classe = c;
                ok = tvl::ServicesCreer(s, nullptr, true);
                // The creation leaves the new service current, and its number is taken before the
                // periods are walked. A new service is made by each such command, even for a class
                // and subject that already have one.
                service = tvl::NumeroCourant(tvl::UniteServices());
            }
            tvl::ParcourirNumeros(tvl::UnitePeriodes().Table(), [&] {
                // Returning true at once makes this the first period in record order. Without any
                // period the number stays 0.
                periode = tvl::NumeroCourant(tvl::UnitePeriodes());
                return true;
            });
            ok = ok && tvl::CreerDevoir(service, 256, verrouille != 0, 46000, false, false, "Controle", 5120, false,
                                        {{service, periode, 0}});
            reponse = ok ? std::to_string(tvl::DevoirEnCours().Ident) : "ko";
        } else if (cmd == "verrouiller_devoir" || cmd == "coef_devoir" || cmd == "etat_devoir") {
            uint32_t ident = 0, valeur = 0;
            in >> ident >> valeur;
            const bool trouve = tvl::DevoirsTrouverParIdent(ident);
            if (!trouve) {
                reponse = "ko";
            } else if (cmd == "verrouiller_devoir") {
                reponse = tvl::ModifierVerrouillageDevoir(valeur != 0) ? "ok" : "ko";
            } else if (cmd == "coef_devoir") {
                reponse = tvl::ModifierCoefficientDevoir(uint16_t(valeur)) ? "ok" : "ko";
            } else {
                const tvl::Devoir d = tvl::DevoirEnCours();
                const uint32_t numero = tvl::NumeroCourant(tvl::UniteTableDevoirs());
                // Two separate facts are given: the lock stored in the test, and whether the
                // program would let it be modified. They are not read from the same place, so a
                // test may be "libre" and still "fige". An ordinary one reads "libre modifiable
                // 256 moyenne 0".
                reponse = std::string(d.Verrouille ? "verrouille" : "libre") + (tvl::DevoirModifiable(numero) ? " modifiable " : " fige ") +
                          std::to_string(d.Coefficient) + " moyenne " + std::to_string(d.Moyenne);
            }
        } else if (cmd == "message") {
            // the last message shown since the last "message", "aucun" when none
            reponse = dernierMessage.empty() ? "aucun" : dernierMessage;
            dernierMessage.clear();
        } else if (cmd == "parametrer_devoir") {
            // "parametrer_devoir test-ident comment": the test dialog opened on the test as this
            // station holds it and validated with a new comment, everything else as it showed it.
            uint32_t ident = 0;
            std::string commentaire;
            in >> ident >> commentaire;
            bool ok = tvl::DevoirsTrouverParIdent(ident);
            if (ok) {
                const tvl::Devoir lu = tvl::DevoirEnCours();
                // Every value but the comment comes from the copy read above. The bonus option
                // counts only for an optional test, and a scale of 0 is replaced by kNoteVingt.
                // The copy itself is also passed, at the end, as the record that was on show, so
                // it must outlive the call.
                ok = tvl::ModifierParametrageDevoir(lu.Coefficient, lu.Verrouille != 0, lu.Facultatif != 0, lu.Date,
                                                    lu.Facultatif && lu.FacultatifCommeBonus, Espaces(commentaire),
                                                    lu.Bareme ? lu.Bareme : tvl::kNoteVingt, false, {}, &lu);
            }
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "commentaire_devoir") {
            uint32_t ident = 0;
            in >> ident;
            const bool ok = tvl::DevoirsTrouverParIdent(ident);
            reponse = ok ? tvl::CommentaireDevoir(tvl::DevoirEnCours()) : "ko";
        } else if (cmd == "nom_eleve" || cmd == "naissance_eleve" || cmd == "mdp_eleve" || cmd == "secourisme_fiche") {
            // "<order> name value": the pupil's name, birth date or password changed by the routines
            // of the identity screens, or his first-aid flag written with the whole card as the
            // pupils' list writes a status, from the record as this station holds it.
            std::string nom, valeur;
            in >> nom >> valeur;
            bool ok = TrouverEleve(nom);
            if (ok && cmd == "nom_eleve") {
                ok = tvl::ModifierNomEleve(valeur);
            } else if (ok && cmd == "naissance_eleve") {
                // The birth date is given as a day number and may have decimals; it is not a
                // written date.
                ok = tvl::ModifierDateNaissanceEleve(std::stod(valeur));
            } else if (ok && cmd == "mdp_eleve") {
                ok = tvl::ModifierMotDePasseEleve(valeur, false);
            } else if (ok) {
                // Unlike the three changes above, which each go through a routine of their own,
                // this one writes the whole card. The other fields travel with it as this station
                // holds them, which is the case the several-process tests need to compare with a
                // change of one field.
                tvl::Eleve image = tvl::EleveCourant();
                image.Secourisme = uint8_t(std::stoul(valeur));
                ok = tvl::ModifierEleve(image, false);
            }
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "fiche_eleve") {
            // "fiche_eleve name": "name|first name|birth date|mobile|e-mail|password|first aid", the
            // password "*" when it is not plain text (the coded one a pupil is made with)
            std::string nom;
            in >> nom;
            if (TrouverEleve(nom)) {
                const tvl::Eleve& e = tvl::EleveCourant();
                // the field as read from a file carries zeros past a plain password; a coded one is
                // bytes, a zero among them (its first one too, once in some 240 codings), so it is
                // never cut at its first zero
                std::string mdp = e.MotDePasse.Texte();
                // Cuts the zeros at the end only: "ABC" followed by two zeros is cut after index 2
                // and gives "ABC". When the field is nothing but zeros, the search returns npos,
                // adding 1 wraps it to 0, and the whole text is erased.
                mdp.erase(mdp.find_last_not_of('\0') + 1);
                // Only capitals from A to Z count as plain text; a single other character shows
                // the password as "*". An empty password passes the test and stays empty, so it
                // can be told from a coded one.
                if (!std::all_of(mdp.begin(), mdp.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; })) mdp = "*";
                std::ostringstream s;
                s << e.Nom.Texte() << '|' << e.Prenom.Texte() << '|' << e.DateNaissance << '|' << e.Portable.Texte() << '|'
                  << e.Email.Texte() << '|' << mdp << '|' << int(e.Secourisme);
                reponse = s.str();
            } else {
                reponse = "ko";
            }
        } else if (cmd == "mdp_lu_eleve") {
            // "mdp_lu_eleve name": "password|clair" or "password|code", the password as the program
            // reads it, and whether the stored field begins with it in the clear
            std::string nom;
            in >> nom;
            if (TrouverEleve(nom)) {
                std::string clair;
                tvl::LireMotDePasseEleveCourant(clair);
                const std::string champ = tvl::EleveCourant().MotDePasse.Texte();
                // Only the beginning is compared, because the stored field may go on with zeros
                // after the password. An empty password is ruled out first, since it would match
                // the beginning of anything.
                const bool enClair = !clair.empty() && champ.compare(0, clair.size(), clair) == 0;
                reponse = clair + (enClair ? "|clair" : "|code");
            } else {
                reponse = "ko";
            }
        } else if (cmd == "renommer_prof") {
            // "renommer_prof name first-name new-name": the teacher's card written whole, as the
            // teachers' screen writes it, from the record as this station holds it.
            std::string nom, prenom, nouveau;
            in >> nom >> prenom >> nouveau;
            bool ok = tvl::ProfesseursTrouverParNomPrenom(nom, prenom);
            if (ok) {
                // The teacher's card is copied, renamed and written back whole, so a discipline or
                // an address changed elsewhere and not yet taken in here is part of what this
                // image carries.
                tvl::Professeur image = tvl::ProfesseurCourant();
                image.Nom.Affecter(nouveau);
                ok = tvl::ModifierProfesseur(image, true);
            }
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "regler_absence") {
            // "regler_absence name start value": the settled flag of the pupil's absence of that start.
            std::string nom;
            uint32_t debut = 0;
            int valeur = 0;
            in >> nom >> debut >> valeur;
            bool ok = TrouverEleve(nom);
            uint32_t trouve = 0;
            if (ok)
                tvl::UniteAbsences().Parcourir(1, [&] {
                    if (tvl::AbsenceCourante().PlaceDebut != debut) return false;
                    trouve = tvl::StockageNumeroRecordCourant(tvl::UniteAbsences().Table());
                    return true;
                });
            ok = trouve && tvl::StockageAllerAuRecord(tvl::UniteAbsences().Table(), trouve) && tvl::AbsenceModifierReglement(valeur != 0);
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "reglement_absences") {
            // "n start-end:settled ..." in Ident order
            std::ostringstream s;
            s << tvl::UniteAbsences().Compter();
            tvl::UniteAbsences().Parcourir(1, [&] {
                const tvl::Absence& a = tvl::AbsenceCourante();
                s << ' ' << a.PlaceDebut << '-' << a.PlaceFin << ':' << int(a.Regle);
                return false;
            });
            reponse = s.str();
        } else if (cmd == "profils") {
            // "profils path": the users base read from the profiles file at that path, as at a login
            // and let go, so that the other stations may write it meanwhile
            in >> tvl::CheminFichierProfils;
            reponse = tvl::ChargerFichierProfils(nullptr, false) ? "ok" : "ko";
            tvl::FermerFichierProfils();
        } else if (cmd == "utilisateur") {
            // "utilisateur code": a user made in the administration group as the users' screen makes
            // one (created without a code and assigned, then given the code typed), the profiles file
            // written after each step.
            std::string code;
            in >> code;
            bool ok = tvl::CreerUtilisateur("");
            // Kept because the assignment and the first writing of the file come in between. The
            // user is searched again by this Ident before the code is given, as the modification
            // applies to the current user.
            const uint32_t ident = tvl::UtilisateurCourant().Ident;
            if (ok) {
                tvl::AffecterUtilisateurAuProfilUtilPourPrfSrv(ident, tvl::IdentGroupeAdministrationParDefaut(),
                                                                tvl::ChercherIdentProfilServeur(tvl::kProfilBidon));
                tvl::EnregistrerFichierProfils();
                ok = tvl::ChercherUtilisateurParIdent(ident);
            }
            if (ok) {
                tvl::TUtilisateur u = tvl::UtilisateurCourant();
                u.Code.Affecter(code);
                ok = tvl::ModifierUtilisateurCourant(u);
                tvl::EnregistrerFichierProfils();
            }
            // Closed on every path, the failed creation included, so that the file is free for the
            // other stations as soon as the command has answered.
            tvl::FermerFichierProfils();
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "groupe_utilisateur") {
            // "groupe_utilisateur group code": a new modification group and a user of that code in
            // it, made and assigned, then the profiles file written once.
            std::string nom, code;
            in >> nom >> code;
            bool ok = tvl::CreerGroupeUtilisateurs(nom);
            // The new group's Ident is taken while the group is current, before the user is
            // created. It is used only if both creations succeed.
            const uint32_t groupe = tvl::GroupeUtilisateursCourant().Ident;
            ok = ok && tvl::CreerUtilisateur(code);
            if (ok)
                ok = tvl::AffecterUtilisateurAuProfilUtilPourPrfSrv(tvl::UtilisateurCourant().Ident, groupe,
                                                                    tvl::ChercherIdentProfilServeur(tvl::kProfilBidon));
            // Written once, and only when the group, the user and the assignment all went through.
            // After a failure the file stays as it was, even though this station's memory may
            // already hold the new group.
            if (ok) tvl::EnregistrerFichierProfils();
            tvl::FermerFichierProfils();
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "supprimer_groupe_utilisateurs") {
            // "supprimer_groupe_utilisateurs group": that group deleted, then the profiles file written.
            std::string nom;
            in >> nom;
            const bool ok = tvl::ChercherGroupeUtilisateursParNom(nom) && tvl::SupprimerGroupeUtilisateursCourant();
            if (ok) tvl::EnregistrerFichierProfils();
            tvl::FermerFichierProfils();
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "groupes_utilisateurs") {
            // "n name:codes ..." by name, each group with the sorted codes of its users for "Bidon"
            const uint32_t profil = tvl::ChercherIdentProfilServeur(tvl::kProfilBidon);
            std::map<std::string, std::vector<std::string>> groupes;
            tvl::GroupesUtilisateursParcourir([&] {
                // Naming the key is enough to create an empty list in the map. Groups without any
                // user are thus listed too, as a name followed by its colon and nothing else.
                groupes[tvl::GroupeUtilisateursCourant().Nom.Texte()];
                return false;
            });
            tvl::ParcourirUtilisateurs([&] {
                const std::string code = tvl::UtilisateurCourant().Code.Texte();
                // The search makes the user's group the current one, and its name is read on the
                // next line. The user's code was copied beforehand. A user with no group for this
                // profile does not appear in the answer.
                if (tvl::ChercherGroupeDeUtilisateur(tvl::UtilisateurCourant().Ident, profil))
                    groupes[tvl::GroupeUtilisateursCourant().Nom.Texte()].push_back(code);
                return false;
            });
            std::string s = std::to_string(tvl::NombreGroupesUtilisateurs());
            for (auto& [nom, codes] : groupes) {
                std::sort(codes.begin(), codes.end());
                std::string n = nom;
                for (char& c : n)
                    if (c == ' ') c = '_';
                s += ' ' + n + ':';
                // The codes are separated by commas, the spaces being kept for the groups: "2
                // ADMIN:A,B VIDE:" is two groups, the first with two users and the second with
                // none.
                for (size_t i = 0; i < codes.size(); ++i) s += (i ? "," : "") + codes[i];
            }
            reponse = s;
        } else if (cmd == "utilisateurs") {
            reponse = Utilisateurs();
        } else if (cmd == "saisir_note") {
            // "saisir_note pupil test-ident value": the marks entry, which a test that is not
            // modifiable refuses.
            std::string eleve;
            uint32_t devoir = 0, valeur = 0;
            in >> eleve >> devoir >> valeur;
            const bool ok = tvl::ElevesTrouverParNomSeul(eleve) && tvl::DevoirsTrouverParIdent(devoir);
            const uint32_t e = tvl::NumeroCourant(tvl::UniteEleves());
            const uint32_t d = ok ? tvl::NumeroCourant(tvl::UniteTableDevoirs()) : 0;
            // Three answers are possible: "ko" when the pupil or the test is not found, "refuse"
            // when the test is found but is not modifiable, and the result of the entry otherwise.
            // The order matters, as the question of the second line needs a test that exists.
            if (!ok) reponse = "ko";
            else if (!tvl::DevoirModifiable(d)) reponse = "refuse";
            else reponse = tvl::NoteDEleveCreer(uint16_t(valeur), e, d, true) ? "ok" : "ko";
        } else if (cmd == "arret_a") {
            // "arret_a n": the station dies as under kill -9 at the n-th step of writing its next
            // brackets (0: never), each step noted by its first letter.
            in >> etapeArret;
            // The steps are counted from this command on, so those of earlier brackets do not use
            // up the count.
            etapesVues.clear();
            // The hook stays in place for the rest of the process. With 0 it only notes the steps,
            // which "etapes" then shows; this is how a test learns how many steps a command takes
            // before choosing the one to stop at.
            tvl::EtapeJournal = [](const char* etape) {
                etapesVues += etape[0];
                // SIGKILL cannot be caught, so no destructor, no release and no closing of the
                // journal takes place. The process ends in the middle of its writing, and no
                // answer is sent for the command under way.
                if (etapesVues.size() == etapeArret) ::raise(SIGKILL);
            };
            reponse = "ok";
        } else if (cmd == "etapes") {
            reponse = etapesVues;
        } else if (cmd == "changer_notes") {
            // "changer_notes test-ident value": every mark of the test given that value, in one bracket.
            uint32_t devoir = 0, valeur = 0;
            in >> devoir >> valeur;
            // The marks are listed first and changed afterwards, so the walk never runs over
            // records that are being rewritten.
            std::vector<uint32_t> notes;
            bool ok = tvl::DevoirsTrouverParIdent(devoir);
            if (ok)
                tvl::NotesDEleveParcourirDevoir(
                    [](void* d) {
                        static_cast<std::vector<uint32_t>*>(d)->push_back(tvl::NumeroCourant(tvl::UniteNotesDEleve()));
                        return false;
                    },
                    &notes);
            // Opened before the first change and destroyed at the end of this branch, it encloses
            // all the changes of marks. As that end comes before the answer is written at the foot
            // of the loop, the bracket is over when the answer is read.
            tvl::TCrochetTable crochet;
            for (uint32_t n : notes)
                ok = ok && tvl::StockageAllerAuRecord(tvl::UniteNotesDEleve().Table(), n) && tvl::NoteDEleveModifierValeur(uint16_t(valeur), true);
            // A test without marks answers "ko", because no change took place. A failure on one
            // mark stops the following ones, since ok is tested before each.
            reponse = ok && !notes.empty() ? "ok" : "ko";
        } else if (cmd == "supprimer_devoir") {
            uint32_t ident = 0;
            in >> ident;
            reponse = tvl::DevoirsTrouverParIdent(ident) && tvl::SupprimerDevoir() ? "ok" : "ko";
        } else if (cmd == "supprimer_eleves") {
            // Every pupil, with what hangs on each, in one bracket.
            tvl::LongSet eleves{};
            // The numbers of all the pupils are gathered before any deletion, so the walk does not
            // run over a table that is being emptied.
            tvl::UniteEleves().Parcourir(1, [&] {
                tvl::LongSetAjouter(tvl::NumeroCourant(tvl::UniteEleves()), eleves);
                return false;
            });
            // Counted beforehand so that an already empty table answers "ko". Without this, the
            // test below would report a success although nothing was deleted.
            const uint32_t avant = tvl::ElevesCompter();
            tvl::SupprimerElevesDuTableau(eleves);
            tvl::LongSetLiberer(eleves);
            reponse = avant > 0 && tvl::ElevesCompter() == 0 ? "ok" : "ko";
        } else if (cmd == "etat") {
            // Each table's count, then every mark and every test's statistics, by Ident.
            std::ostringstream s;
            tvl::PourChaqueTable([&](tvl::TUniteTable& u) {
                // The table is tested before it is counted, so a unit without an open table is
                // passed over. Empty tables are not written either, which means that a missing tag
                // and a count of zero are the same thing in the answer.
                if (u.Table() && u.Compter()) s << u.Description().Tag << ':' << u.Compter() << ' ';
            });
            s << "| notes";
            tvl::UniteNotesDEleve().Parcourir(1, [&] {
                s << ' ' << tvl::NoteDEleveCourante().Ident << ':' << tvl::NoteDEleveCourante().Note;
                return false;
            });
            s << " | devoirs";
            tvl::UniteTableDevoirs().Parcourir(1, [&] {
                const tvl::Devoir d = tvl::DevoirEnCours();
                s << ' ' << d.Ident << ':' << d.Moyenne << ':' << d.EcartSuperieur << ':' << d.EcartInferieur;
                return false;
            });
            reponse = s.str();
        } else {
            // Also the answer to an empty line, since no word is read from it. Several branches
            // use the same word for a record that is not found, so a misspelt command can look
            // like a missing record.
            reponse = "inconnu";
        }
        // The flush made by endl is needed: the process at the other end waits for this line
        // before sending its next command, and an answer left in the buffer would leave both sides
        // waiting.
        std::cout << reponse << std::endl;
    }
    // The tables are released before the modules they are built on are shut down, and the two
    // calls must stay in this order. They are also reached when the input ends without a "fermer".
    tvl::LibererTables();
    tvl::FinaliserModules();
    return 0;
}
