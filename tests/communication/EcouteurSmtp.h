#pragma once
// A local SMTP listener for the mail tests: a small Python server that takes every session until the
// test ends, refuses the recipients in "refuse" mode, and keeps the messages received (subject,
// recipient, HTML part) in a JSON list rewritten after each; "refuse=address" refuses that recipient
// alone. Other words of the mode, comma-separated:
// "starttls" offers STARTTLS (with the certificate and key given), "tls" speaks TLS from the start, "auth" asks for a login (PLAIN
// or LOGIN, the expected "user:password" given) before MAIL FROM, "expediteur" refuses the sender,
// "rset" refuses every RSET, "banc" keeps nothing (a benchmark's peer).
// A journal notes each session's commands, whether TLS was on, and the logins with their moment.
#include <QFile>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "communication/mail/ParametresSmtp.h"

namespace essai {

// Every session served until the test ends; the messages kept in a JSON list rewritten after each.
inline const char* kEcouteurSmtp = R"PY(
import base64, email, json, os, socket, ssl, sys
from email import policy
mode, sortie = sys.argv[1].split(","), sys.argv[2]
certificat = sys.argv[3] if len(sys.argv) > 3 else ""
cle = sys.argv[4] if len(sys.argv) > 4 else ""
attendu = sys.argv[5] if len(sys.argv) > 5 else ""
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(5)
print(s.getsockname()[1], flush=True)
s.settimeout(120)
recus = []
journal = []
def ecrire(chemin, valeur):
    # written aside and renamed: the test never reads half a file
    with open(chemin + ".tmp", "w") as f:
        json.dump(valeur, f)
    os.replace(chemin + ".tmp", chemin)
def garder():
    if "banc" in mode:
        return
    ecrire(sortie, recus)
    ecrire(sortie + ".journal", journal)
garder()
while True:
    try:
        c, _ = s.accept()
    except socket.timeout:
        break
    c.settimeout(30)
    session = {"commandes": [], "avant_tls": [], "identifiants": [], "tls": False}
    if "tls" in mode:
        try:
            ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            ctx.load_cert_chain(certificat, cle)
            c = ctx.wrap_socket(c, server_side=True)
        except (OSError, ssl.SSLError):
            c.close()
            continue
        session["tls"] = True
    f = c.makefile("rb")
    journal.append(session)
    identifie = False
    rcpt = []
    def dire(t):
        try:
            c.sendall((t + "\r\n").encode())
        except OSError:
            pass
    def lire():
        try:
            return f.readline()
        except (OSError, ssl.SSLError):
            return b""
    def identifiants(u, p):
        session["identifiants"].append({"utilisateur": u, "motdepasse": p, "apres_tls": session["tls"]})
        return attendu == u + ":" + p
    dire("220 essai ESMTP")
    while True:
        ligne = lire()
        if not ligne:
            break
        cmd = ligne.decode("latin-1").strip()
        haut = cmd.upper()
        mot = haut.split(" ")[0] if haut else ""
        session["commandes"].append(mot)
        if not session["tls"]:
            session["avant_tls"].append(mot)
        garder()
        if mot in ("EHLO", "HELO"):
            dire("250-essai")
            if "starttls" in mode and not session["tls"]:
                dire("250-STARTTLS")
            if "auth" in mode:
                dire("250-AUTH PLAIN LOGIN")
            dire("250 8BITMIME")
        elif mot == "STARTTLS" and "starttls" in mode and not session["tls"]:
            dire("220 allez")
            try:
                ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
                ctx.load_cert_chain(certificat, cle)
                c = ctx.wrap_socket(c, server_side=True)
            except (OSError, ssl.SSLError):
                break
            f = c.makefile("rb")
            session["tls"] = True
            garder()
        elif mot == "AUTH":
            parts = cmd.split(" ")
            meca = parts[1].upper() if len(parts) > 1 else ""
            try:
                if meca == "PLAIN":
                    if len(parts) > 2:
                        donnee = parts[2]
                    else:
                        dire("334 ")
                        donnee = lire().decode().strip()
                    _, u, p = base64.b64decode(donnee).decode().split("\0")
                elif meca == "LOGIN":
                    dire("334 VXNlcm5hbWU6")
                    u = base64.b64decode(lire().strip()).decode()
                    dire("334 UGFzc3dvcmQ6")
                    p = base64.b64decode(lire().strip()).decode()
                else:
                    dire("504 mecanisme inconnu")
                    continue
            except Exception:
                dire("501 illisible")
                continue
            identifie = identifiants(u, p)
            garder()
            dire("235 bienvenue" if identifie else "535 identifiants refuses")
        elif mot == "MAIL":
            rcpt = []
            if "auth" in mode and not identifie:
                dire("530 identification requise")
            elif "expediteur" in mode:
                dire("553 expediteur refuse")
            else:
                dire("250 OK")
        elif mot == "RCPT":
            if "refuse" in mode or any(m.startswith("refuse=") and m[7:].lower() in cmd.lower() for m in mode):
                dire("550 boite inconnue")
            else:
                rcpt.append(cmd[8:].strip())
                dire("250 OK")
        elif mot == "DATA":
            dire("354 suite")
            morceaux = []
            longueur = 0
            while True:
                l = lire()
                if l in (b".\r\n", b".\n", b""):
                    break
                longueur = max(longueur, len(l.rstrip(b"\r\n")))
                if l.startswith(b".."):
                    l = l[1:]
                morceaux.append(l)
            if "banc" in mode:
                dire("250 pris")
                continue
            brut = b"".join(morceaux)
            m = email.message_from_bytes(brut, policy=policy.default)
            r = {"sujet": str(m["subject"]), "a": str(m["to"]), "rcpt": rcpt, "ligne_max": longueur,
                 "entetes": [k.lower() for k in m.keys()], "brut": brut.decode("latin-1")}
            for p in m.walk():
                if p.get_content_type() == "text/html":
                    r["html"] = p.get_content()
            recus.append(r)
            garder()
            dire("250 pris")
        elif mot == "RSET" and "rset" in mode:
            dire("502 reinitialisation refusee")
        elif mot == "QUIT":
            dire("221 fin")
            break
        else:
            dire("250 OK")
    c.close()
    garder()
)PY";

class EcouteurSmtp {
public:
    QTemporaryDir dossier;
    QProcess p;
    int port = 0;
    explicit EcouteurSmtp(const char* mode, const QString& certificat = {}, const QString& cle = {}, const QString& attendu = {}) {
        QFile script(dossier.path() + "/ecouteur.py");
        script.open(QIODevice::WriteOnly);
        script.write(kEcouteurSmtp);
        script.close();
        p.setStandardErrorFile(dossier.path() + "/erreurs.txt");
        p.start("python3", {script.fileName(), mode, dossier.path() + "/recus.json", certificat, cle, attendu});
        // A loaded machine can take many seconds to start the interpreter.
        if (p.waitForStarted(60000) && p.waitForReadyRead(60000)) port = p.readLine().trimmed().toInt();
    }
    ~EcouteurSmtp() {
        p.kill();
        p.waitForFinished(5000);
    }
    QJsonArray Recus() { return Lire("/recus.json"); }
    // What the listener wrote on its error output (a traceback when it broke).
    QByteArray Erreurs() {
        QFile f(dossier.path() + "/erreurs.txt");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // One object a session: "commandes", "avant_tls", "identifiants", "tls".
    QJsonArray Journal() { return Lire("/recus.json.journal"); }

private:
    QJsonArray Lire(const char* nom) {
        QFile f(dossier.path() + nom);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(f.readAll()).array();
    }
};

// This computer's mail settings towards a listener of this computer, in clear (allowed to the
// loopback only, without a login).
inline void ReglerCourrierLocal(int port, const std::string& assistance = {}) {
    tvl::TypeParametresSmtp p;
    p.NomServeur = "127.0.0.1";
    p.PortIpServeur = static_cast<uint16_t>(port);
    p.Securite = tvl::SecuriteSmtp::Aucune;
    p.NomExpediteur = "Secr\xE9tariat";
    p.AdresseExpediteur = "secretariat@college.example";
    p.AdresseAssistance = assistance;
    tvl::EcrireParametresSmtp(p);
}
inline void EffacerReglagesCourrier() { tvl::EcrireParametresSmtp(tvl::TypeParametresSmtp{}); }

// A port on the loopback that nobody listens to.
inline uint16_t PortFerme() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t l = sizeof a;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &l);
    ::close(s);
    return ntohs(a.sin_port);
}

} // namespace essai
