#pragma once
// A local SMTP listener for the mail tests: a small Python server that takes every session until the
// test ends, refuses the recipients in "refuse" mode, and keeps the messages received (subject,
// recipient, HTML part) in a JSON list rewritten after each.
#include <QFile>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace essai {

// Every session served until the test ends; the messages kept in a JSON list rewritten after each.
inline const char* kEcouteurSmtp = R"PY(
import email, json, socket, sys
from email import policy
mode, sortie = sys.argv[1], sys.argv[2]
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(5)
print(s.getsockname()[1], flush=True)
s.settimeout(120)
recus = []
while True:
    try:
        c, _ = s.accept()
    except socket.timeout:
        break
    c.settimeout(30)
    f = c.makefile("rb")
    def dire(t):
        try:
            c.sendall((t + "\r\n").encode())
        except OSError:
            pass
    dire("220 essai ESMTP")
    while True:
        try:
            ligne = f.readline()
        except OSError:
            break
        if not ligne:
            break
        haut = ligne.decode("latin-1").strip().upper()
        if haut.startswith("EHLO"):
            dire("250-essai")
            dire("250 8BITMIME")
        elif haut.startswith("RCPT TO"):
            dire("550 boite inconnue" if mode == "refuse" else "250 OK")
        elif haut == "DATA":
            dire("354 suite")
            morceaux = []
            while True:
                l = f.readline()
                if l in (b".\r\n", b".\n", b""):
                    break
                if l.startswith(b".."):
                    l = l[1:]
                morceaux.append(l)
            m = email.message_from_bytes(b"".join(morceaux), policy=policy.default)
            r = {"sujet": str(m["subject"]), "a": str(m["to"])}
            for p in m.walk():
                if p.get_content_type() == "text/html":
                    r["html"] = p.get_content()
            recus.append(r)
            json.dump(recus, open(sortie, "w"))
            dire("250 pris")
        elif haut == "QUIT":
            dire("221 fin")
            break
        else:
            dire("250 OK")
    c.close()
)PY";

class EcouteurSmtp {
public:
    QTemporaryDir dossier;
    QProcess p;
    int port = 0;
    explicit EcouteurSmtp(const char* mode) {
        QFile script(dossier.path() + "/ecouteur.py");
        script.open(QIODevice::WriteOnly);
        script.write(kEcouteurSmtp);
        script.close();
        p.start("python3", {script.fileName(), mode, dossier.path() + "/recus.json"});
        // A loaded machine can take many seconds to start the interpreter.
        if (p.waitForStarted(60000) && p.waitForReadyRead(60000)) port = p.readLine().trimmed().toInt();
    }
    ~EcouteurSmtp() {
        p.kill();
        p.waitForFinished(5000);
    }
    QJsonArray Recus() {
        QFile f(dossier.path() + "/recus.json");
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(f.readAll()).array();
    }
};

} // namespace essai
