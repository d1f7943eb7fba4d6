// A station of a shared base for the several-process tests: reads one command per line on its
// standard input, answers one line on its standard output.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/ModulesFondation.h"
#include "platform/PlatformModules.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/JournalCrochet.h"
#include "objectdb/ModulesObjectdb.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetQa.h"
#include "stations/TableEssai.h"

namespace {

// The answer given to every confirmation request, since no user sits at a station. It is true
// until the third number of "rythme" changes it, so by default each question gets a yes.
bool continuerDAttendre = true;
// Kept between commands so that "recharger" reopens the base named by the last "ouvrir".
std::string chemin;
// The steps of the brackets' writing met since "arret_a", and the one the station dies at.
std::string etapesVues;
// 0 never stops the station: a step is added to etapesVues before the comparison, so the size
// compared is at least 1.
size_t etapeArret = 0;

// Can run several times in one process: the registry is released first, then the test tables are
// defined and declared again before the files are prepared. When that preparation fails, no
// connection is attempted.
bool Ouvrir() {
    tvl::ReseauLibererRegistre();
    essai::Definir();
    essai::Declarer();
    tvl::CheminBase = chemin;
    tvl::ModeFichiersParTable = true;
    if (!tvl::ReseauPreparerFichiersBase(chemin, 0, true)) return false;
    const bool ok = tvl::ReseauConnecter([](bool*) {}, "");
    tvl::ModeFichiersParTable = true; // as the base-file layer does once the base is open
    return ok;
}

void Fermer() {
    tvl::ReseauDeconnecter(nullptr);
    tvl::ModeFichiersParTable = true;
}

// The record count, then "ident:value" pairs: records 3 and 7 holding 10 and -2 give "2 3:10
// 7:-2", and an empty table gives "0".
std::string Contenu() {
    std::ostringstream s;
    const auto m = essai::Contenu();
    s << m.size();
    for (const auto& [i, v] : m) s << ' ' << i << ':' << v;
    return s.str();
}

} // namespace

int main() {
    tvl::InitialiserModules({tvl::ModulesPlateforme(), tvl::ModulesFondation(), tvl::ModulesObjectdb(), tvl::ModulesRecordstore()});
    // Messages go to the error output because standard output carries the answers, one line per
    // command; a message there would be taken for an answer.
    tvl::ControlesDonnees.AfficherMessage = [](const std::string& t, const std::string&) { std::fprintf(stderr, "message: %s\n", t.c_str()); };
    tvl::ControlesDonnees.AfficherMessageTemporise = [](const std::string& t, int32_t) { std::fprintf(stderr, "message: %s\n", t.c_str()); };
    tvl::ControlesDonnees.DemanderConfirmation = [](const std::string&) { return continuerDAttendre; };
    std::string ligne;
    while (std::getline(std::cin, ligne)) {
        std::istringstream in(ligne);
        std::string cmd;
        in >> cmd;
        std::string reponse;
        if (cmd == "ouvrir") {
            // "ENS" stays when the line has no third word, as an extraction at the end of the line
            // leaves the string untouched. The path is read as one word, so it cannot hold a
            // space.
            std::string nom, code = "ENS";
            in >> chemin >> nom >> code;
            tvl::NomConnexion = nom;
            tvl::CodeUtilisateurCourant = code;
            reponse = Ouvrir() ? "ok" : "ko";
        } else if (cmd == "rythme") {
            // A line with only two numbers keeps 1, so confirmations are accepted; "rythme 20 500
            // 0" makes them refused.
            int continuer = 1;
            in >> tvl::RythmeAttenteReseau.PasMs >> tvl::RythmeAttenteReseau.QuestionApresMs >> continuer;
            continuerDAttendre = continuer != 0;
            reponse = "ok";
        } else if (cmd == "creer" || cmd == "modifier" || cmd == "supprimer") {
            uint32_t i = 0;
            // "supprimer" needs no value: v then stays 0 and is not used.
            int32_t v = 0;
            in >> i >> v;
            const bool ok = cmd == "creer" ? essai::Creer(i, v) : cmd == "modifier" ? essai::Modifier(i, v) : essai::Supprimer(i);
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "tenir") {
            // The lock outlives the command: the station goes back to reading its input while
            // still holding it, until "lacher".
            reponse = tvl::ReseauVerrouillerBase(true, 1) ? "tenu" : "ko";
        } else if (cmd == "lacher") {
            tvl::ReseauDeverrouillerBase(false);
            reponse = "ok";
        } else if (cmd == "synchro") {
            // An empty bracket: the lock is taken and released with no write between.
            if (tvl::ReseauVerrouillerBase(true, 1)) tvl::ReseauDeverrouillerBase(false);
            reponse = "ok";
        } else if (cmd == "contenu") {
            reponse = Contenu();
        } else if (cmd == "etat") {
            reponse = std::string("consultation ") + (tvl::ConsultationForcee ? "1" : "0") + " echec " +
                      (tvl::EchecApplicationAvis ? "1" : "0");
        } else if (cmd == "hasard") {
            uint32_t graine = 0, base = 0;
            int nombre = 0;
            in >> graine >> nombre >> base;
            std::map<uint32_t, int32_t> modele;
            const auto suite = essai::Tirer(graine, nombre, base, modele);
            int echecs = 0;
            // Started once the sequence is drawn, so the time covers the table operations alone.
            const auto debut = std::chrono::steady_clock::now();
            for (const auto& c : suite) {
                const bool ok = c.Operation == 'c' ? essai::Creer(c.Ident, c.Valeur)
                              : c.Operation == 'm' ? essai::Modifier(c.Ident, c.Valeur)
                                                   : essai::Supprimer(c.Ident);
                // A refused operation is counted and the run goes on: "ok 12.5 3" means 12.5 ms
                // and three refusals.
                echecs += ok ? 0 : 1;
            }
            const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
            std::ostringstream s;
            s << "ok " << ms << ' ' << echecs;
            reponse = s.str();
        } else if (cmd == "paire") {
            // "paire i1 v1 i2 v2": i1 changed to v1 and i2 made with v2, in one bracket
            uint32_t i1 = 0, i2 = 0;
            int32_t v1 = 0, v2 = 0;
            in >> i1 >> v1 >> i2 >> v2;
            bool ok = tvl::ReseauVerrouillerBase(true, 1);
            // The creation is tried only if the lock was obtained and the change succeeded.
            ok = ok && essai::Modifier(i1, v1) && essai::Creer(i2, v2);
            // Tests the lock depth rather than ok, so the bracket is also closed when one of the
            // two writes failed.
            if (tvl::ProfondeurVerrou > 0) tvl::ReseauDeverrouillerBase(false);
            reponse = ok ? "ok" : "ko";
        } else if (cmd == "arret_a") {
            // "arret_a n": the station dies as under kill -9 at the n-th step of writing its next
            // brackets (0: never), each step noted by its first letter.
            in >> etapeArret;
            etapesVues.clear();
            // The hook stays in place after the bracket, and the count runs on over later ones
            // until the next "arret_a". With n = 3 the third call notes its letter, then kills the
            // process; SIGKILL cannot be caught, so no destructor or closing code runs. With n = 0
            // it only records the letters that "etapes" returns.
            tvl::EtapeJournal = [](const char* etape) {
                etapesVues += etape[0];
                if (etapesVues.size() == etapeArret) ::raise(SIGKILL);
            };
            reponse = "ok";
        } else if (cmd == "utilisateurs_base") {
            // the connection names of the users file as the last bracket left it, in order
            std::vector<std::string> noms;
            for (const tvl::UtilisateurBase& u : tvl::TableUtilisateursBase) noms.push_back(u.Nom);
            // Sorted so that the answer does not depend on the order of the table.
            std::sort(noms.begin(), noms.end());
            for (const std::string& n : noms) reponse += (reponse.empty() ? "" : " ") + n;
        } else if (cmd == "etapes") {
            reponse = etapesVues;
        } else if (cmd == "recharger") {
            Fermer();
            reponse = Ouvrir() ? "ok" : "ko";
        } else if (cmd == "fermer") {
            Fermer();
            // Answers here because the break skips the common output below.
            std::cout << "ok" << std::endl;
            break;
        } else {
            // An empty line also ends here, so each line read still gets its answer.
            reponse = "inconnu";
        }
        // std::endl flushes, so the process driving the station gets the answer at once.
        std::cout << reponse << std::endl;
    }
    // Reached after "fermer" or at the end of the input; the test tables are released while the
    // modules are still initialised.
    essai::Liberer();
    tvl::FinaliserModules();
    return 0;
}
