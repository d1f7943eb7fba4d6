#pragma once
// A tiny HTTP server on 127.0.0.1 for the tests: one connection at a time, each answered with the
// raw bytes the test's function gives for the requested path, then closed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace tvl::essai {

class ServeurHttpEssai {
public:
    using Reponse = std::function<std::string(const std::string& chemin)>;

    explicit ServeurHttpEssai(Reponse reponse) : reponse_(std::move(reponse)) {
        ecoute_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int un = 1;
        ::setsockopt(ecoute_, SOL_SOCKET, SO_REUSEADDR, &un, sizeof un);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(ecoute_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(ecoute_, 4);
        socklen_t l = sizeof a;
        ::getsockname(ecoute_, reinterpret_cast<sockaddr*>(&a), &l);
        port_ = ntohs(a.sin_port);
        fil_ = std::thread([this] { Servir(); });
    }
    ~ServeurHttpEssai() {
        fin_ = true;
        ::shutdown(ecoute_, SHUT_RDWR);
        ::close(ecoute_);
        fil_.join();
    }

    std::string Adresse() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    // A complete response with the body.
    static std::string Ok(const std::string& corps) {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(corps.size()) + "\r\nConnection: close\r\n\r\n" + corps;
    }
    int Requetes() const { return requetes_; }

private:
    void Servir() {
        while (!fin_) {
            const int c = ::accept(ecoute_, nullptr, nullptr);
            if (c < 0) return;
            std::string requete;
            char tampon[1024];
            while (requete.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(c, tampon, sizeof tampon, 0);
                if (n <= 0) break;
                requete.append(tampon, static_cast<size_t>(n));
            }
            ++requetes_;
            const size_t d = requete.find(' ');
            const size_t f = requete.find(' ', d + 1);
            const std::string chemin = d == std::string::npos || f == std::string::npos ? "" : requete.substr(d + 1, f - d - 1);
            const std::string r = reponse_(chemin);
            size_t ecrit = 0;
            while (ecrit < r.size()) {
                const ssize_t n = ::send(c, r.data() + ecrit, r.size() - ecrit, MSG_NOSIGNAL);
                if (n <= 0) break;
                ecrit += static_cast<size_t>(n);
            }
            ::shutdown(c, SHUT_WR);
            while (::recv(c, tampon, sizeof tampon, 0) > 0) {
            }
            ::close(c);
        }
    }

    Reponse reponse_;
    int ecoute_ = -1;
    int port_ = 0;
    std::atomic<bool> fin_{false};
    std::atomic<int> requetes_{0};
    std::thread fil_;
};

} // namespace tvl::essai

// Inside tvl this namespace hides ::essai, which holds the other test helpers (the hooks' guard,
// the artefacts' folder): `essai::` reaches them through it as well.
namespace essai {}
namespace tvl::essai {
using namespace ::essai;
}
