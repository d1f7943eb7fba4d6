// 100 HTML mails on one SMTP connection to the tests' listener of 127.0.0.1: our path (each message
// written whole by the MIME writer, then RSET, MAIL, RCPT, DATA through the client) beside a plain
// libcurl loop on one handle uploading the same texts, in the same run. Counters: times in ms and
// the ratio x_curl (ours / the plain loop), the target being at most 1.5.
#include <benchmark/benchmark.h>

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Essai.h"
#include "communication/mail/ClientSmtp.h"
#include "communication/mail/EnvoiCourriersHtml.h"
#include "tests/communication/EcouteurSmtp.h"

using namespace tvl;

namespace {

// Subtracts in the clock's own unit and converts to a floating count of milliseconds, so fractions
// survive. The result is negative if b comes before a.
double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Text is held as single bytes, \xE9 being an e acute in Latin-1. A hex escape swallows every hex
// digit after it, so the letter that follows must not be a digit or a to f. The number i makes
// each body different.
std::string Html(int i) {
    std::string h = "<html><body><p>Bonjour, voici le bulletin du trimestre (" + std::to_string(i) + ").</p>";
    for (int l = 0; l < 40; ++l) h += "<tr><td>Math\xE9matiques</td><td>12,50</td><td>Travail s\xE9rieux, bons r\xE9sultats.</td></tr>\r\n";
    return h + "</body></html>";
}

// Cursor over one message that libcurl drains through Lire. It only borrows the string, which must
// stay alive and unmoved until the transfer ends.
struct Lecture {
    const std::string* texte;
    size_t pos = 0;
    static size_t Lire(char* b, size_t s, size_t n, void* self) {
        auto* l = static_cast<Lecture*>(self);
        // Copies the smaller of the buffer and what is left. At the end this gives 0, which
        // libcurl reads as the end of the upload.
        const size_t k = std::min(s * n, l->texte->size() - l->pos);
        std::copy_n(l->texte->data() + l->pos, k, b);
        l->pos += k;
        return k;
    }
};

// Claims every byte as consumed, since libcurl aborts a transfer whose write callback returns less
// than it was given.
size_t Rien(char*, size_t s, size_t n, void*) { return s * n; }

void BM_CentCourriels(benchmark::State& state) {
    const int n = bench::Taille(100, 5);
    essai::EcouteurSmtp ecouteur("accepte,banc");
    if (ecouteur.port <= 0) {
        state.SkipWithError("listener");
        return;
    }
    TypeParametresSmtp p;
    p.NomServeur = "127.0.0.1";
    p.PortIpServeur = uint16_t(ecouteur.port);
    p.AdresseExpediteur = "secretariat@college.example";
    p.NomExpediteur = "Secr\xE9tariat";
    p.Securite = SecuriteSmtp::Aucune;
    double nous = 0, curl = 0;
    int tours = 0;
    for (auto _ : state) {
        std::vector<std::string> textes;
        const auto a = std::chrono::steady_clock::now();
        {
            TEnvoiCourriersHtml lot("Banc", "Tavelin");
            TClientSmtp client;
            client.DefinirParametres(p);
            if (client.Connecter()) {
                state.SkipWithError("connect");
                return;
            }
            for (int i = 0; i < n; ++i) {
                TCourrierMhtml* m = lot.AjouterCourrier();
                m->Destinataires(0).push_back("parent" + std::to_string(i) + "@exemple.example");
                m->Sujet = "Bulletin du 1er trimestre \xE9l\xE8ve " + std::to_string(i);
                m->DefinirHtml(Html(i));
                // Must come before TexteMessage is read and EnvoyerCourrier is called, as it fills
                // the client from this message. The text kept in textes is what the second loop
                // uploads, without the cost of composing it again.
                m->PreparerEnvoi(client);
                textes.push_back(client.TexteMessage);
                if (client.EnvoyerCourrier()) {
                    state.SkipWithError("send");
                    return;
                }
            }
            client.Deconnecter();
        }
        const auto b = std::chrono::steady_clock::now();
        // One handle for the whole loop lets libcurl keep its connection between transfers. Its
        // creation and cleanup fall between b and d, as our connection and disconnection fall
        // between a and b.
        CURL* c = curl_easy_init();
        curl_easy_setopt(c, CURLOPT_URL, ("smtp://127.0.0.1:" + std::to_string(ecouteur.port)).c_str());
        // The star turns off proxies for every host, so a proxy set in the environment cannot come
        // between libcurl and the local listener.
        curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_MAIL_FROM, "<secretariat@college.example>");
        curl_easy_setopt(c, CURLOPT_READFUNCTION, &Lecture::Lire);
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Rien);
        for (int i = 0; i < n; ++i) {
            const std::string a2 = "<parent" + std::to_string(i) + "@exemple.example>";
            curl_slist* r = curl_slist_append(nullptr, a2.c_str());
            // Starts at position 0 for each message. The pointer into textes holds because the
            // vector no longer grows at this point.
            Lecture l{&textes[size_t(i)]};
            curl_easy_setopt(c, CURLOPT_MAIL_RCPT, r);
            curl_easy_setopt(c, CURLOPT_READDATA, &l);
            curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(textes[size_t(i)].size()));
            const CURLcode code = curl_easy_perform(c);
            // libcurl does not copy the recipient list, so it is freed only after the transfer,
            // and before the error test so that both paths release it.
            curl_slist_free_all(r);
            if (code != CURLE_OK) {
                curl_easy_cleanup(c);
                state.SkipWithError("plain loop");
                return;
            }
        }
        curl_easy_cleanup(c);
        const auto d = std::chrono::steady_clock::now();
        // Sums over the passes; dividing by tours below gives the mean of one pass, that is of n
        // mails.
        nous += Ms(a, b);
        curl += Ms(b, d);
        ++tours;
    }
    state.counters["nous_ms"] = nous / tours;
    state.counters["curl_ms"] = curl / tours;
    state.counters["x_curl"] = curl > 0 ? nous / curl : 0;
}
BENCHMARK(BM_CentCourriels)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
