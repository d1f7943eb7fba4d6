// 1,000 SMS to 1,000 teachers: prepared (a record of the SMS-sent table and an entry each),
// written as ten requests of 100, scrambled and posted over HTTPS to the tests' listener of
// 127.0.0.1, the answers checked and the statuses written back; beside a plain libcurl loop posting
// the same ten bodies on one handle, in the same run. Counters: times in ms and the ratio x_curl
// (ours / the plain loop). Target: our path under 5 s.
#include <benchmark/benchmark.h>

#include <curl/curl.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "Application.h"
#include "Essai.h"
#include "communication/sms/EnvoiSMS.h"
#include "communication/sms/GestionSMS.h"
#include "communication/sms/ParametresSms.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "platform/Modules.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/communication/TvlSMS.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tests/communication/EcouteurSMS.h"

using namespace tvl;

namespace {

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// libcurl write callback: d is not null-terminated, so the length is passed to append. Returning
// anything other than s * n would make libcurl abort the transfer with a write error.
size_t Garder(char* d, size_t s, size_t n, void* corps) {
    static_cast<std::string*>(corps)->append(d, s * n);
    return s * n;
}

// Each pass times our path from a to b, rebuilds the bodies it sent, then times the plain loop
// from c0 to d, so both meet the same listener and load.
void BM_MilleSMS(benchmark::State& state) {
    // Static because the environment variable set below outlives this call, and the directory it
    // names must too. A value already set by the caller is kept.
    static QTemporaryDir reglages;
    if (!std::getenv("TAVELIN_CONFIG_DIR")) setenv("TAVELIN_CONFIG_DIR", (reglages.path() + "/config").toUtf8().constData(), 1);
    bench::ApplicationBanc("bench_sms");
    // The static initialiser runs the module set-up once per process, even if the benchmark
    // function is entered again.
    static const bool modules = (InitialiserModulesDesCouches(), true);
    (void)modules;
    // Messages get the answer 1 at once, so no dialog can hold up the run.
    ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) { return 1; };
    AdministrationEcrans.NumeroEtablissement = [] { return std::string("0751234A"); };
    const uint32_t n = bench::Taille<uint32_t>(1000, 20);
    essai::EcouteurSMS ecouteur({QJsonObject{{"code", 0}}});
    if (ecouteur.port <= 0) {
        state.SkipWithError("listener");
        return;
    }
    TypeParametresSms p;
    p.Adresse = ecouteur.Adresse();
    p.Client = "C-0042";
    p.Cle = {essai::kGraineEssai, essai::kMultiplicateurEssai, essai::kAdditifEssai};
    p.FichierAutorites = essai::LesCertificats().ca.toStdString();
    EcrireParametresSms(p);
    ReseauLibererRegistre();
    LibererTables();
    DefinirTables();
    std::vector<uint32_t> professeurs;
    for (uint32_t i = 0; i < n; ++i) {
        CreerProfesseur("PROF" + std::to_string(i), "Anne");
        // Adding 10000000 keeps eight digits after the prefix: i = 0 gives 0610000000 and i = 999
        // gives 0610000999, so each teacher has a distinct ten-digit number.
        ModifierTelPortableProfesseur("06" + std::to_string(10000000 + i));
        ModifierAccepteSMSProfesseur(true);
        // The setters above and this read take no teacher number: they work on the current record,
        // so they must directly follow the creation.
        professeurs.push_back(NumeroCourant(UniteProfesseurs()));
    }
    double nous = 0, curl = 0;
    int tours = 0;
    for (auto _ : state) {
        // Cleared before the clock starts. Without it the second pass would find 2n records and
        // fail the check against n.
        SupprimerTousSMSEnvoyes();
        // The plain loop posts to the same listener, so its requests must be skipped too: with ten
        // requests per path, the second pass starts at 20.
        const int avant = ecouteur.Journal().size();
        const auto a = std::chrono::steady_clock::now();
        TTableauSMS tableau;
        uint32_t nombre = 0;
        for (uint32_t professeur : professeurs)
            PreparerSMSProfesseur(professeur, 0, "Le conseil de classe du 2e trimestre est avanc\xE9 au lundi 16 mars, 17 h 30, salle B12.",
                                  tableau, nombre);
        const bool envoye = EnvoyerEtArchiverSMS(nombre, tableau);
        const auto b = std::chrono::steady_clock::now();
        if (!envoye || nombre != n || SMSEnvoyesNombre() != n) {
            state.SkipWithError("send");
            return;
        }
        // the same bodies, as they went on the wire
        std::vector<std::string> corps;
        const int requetes = ecouteur.Journal().size() - avant;
        // Scrambled before c0, so the plain loop is charged for transport only, while our time
        // also includes preparing, scrambling and archiving.
        for (int r = 0; r < requetes; ++r) corps.push_back("xml=" + CrypterRequeteSMS(ecouteur.Requete(avant + r).toStdString()));
        const auto c0 = std::chrono::steady_clock::now();
        // One handle serves the whole loop, which lets libcurl reuse its connection; creating and
        // freeing it count in the plain loop's time.
        CURL* c = curl_easy_init();
        const std::string url = p.Adresse + kCheminEnvoiSMS;
        curl_easy_setopt(c, CURLOPT_URL, url.c_str());
        curl_easy_setopt(c, CURLOPT_PROXY, "");
        curl_easy_setopt(c, CURLOPT_CAINFO, p.FichierAutorites.c_str());
        // libcurl keeps the pointer without copying the list, so it is freed only after the last
        // transfer, on the error path as well.
        curl_slist* entetes = curl_slist_append(nullptr, "Content-Type: application/xml");
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, entetes);
        std::string reponse;
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Garder);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &reponse);
        for (const std::string& b2 : corps) {
            // The body is not copied either; corps keeps it alive during the transfer. The
            // explicit size avoids a strlen, and the cast matters because the option is read as a
            // variadic curl_off_t.
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, b2.data());
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(b2.size()));
            if (curl_easy_perform(c) != CURLE_OK) {
                curl_slist_free_all(entetes);
                curl_easy_cleanup(c);
                state.SkipWithError("plain loop");
                return;
            }
        }
        curl_slist_free_all(entetes);
        curl_easy_cleanup(c);
        const auto d = std::chrono::steady_clock::now();
        nous += Ms(a, b);
        curl += Ms(c0, d);
        ++tours;
        state.counters["requetes"] = requetes;
    }
    state.counters["nous_ms"] = nous / tours;
    state.counters["curl_ms"] = curl / tours;
    // The ratio of the sums equals that of the averages: 300 ms against 200 ms gives 1.5, and
    // above 1 our path is the slower.
    state.counters["x_curl"] = curl > 0 ? nous / curl : 0;
    LibererTables();
}
// The framework's own time per iteration covers both paths and the clearing, so compare nous_ms
// and curl_ms instead.
BENCHMARK(BM_MilleSMS)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
