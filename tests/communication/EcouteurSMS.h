#pragma once
// A local HTTPS listener for the SMS tests: Python's http.server under TLS with the tests'
// certificate. It unscrambles each request with the key it is given, keeps the XML it found (one
// file a request, and a journal of path and root), and answers from the test's script: one JSON
// object a request, the last one repeated. An answer gives "version", "code", "message" and "sms"
// (a list of objects with the attributes of an SMS element), or a "mode": "fermer" closes without a
// byte, "gros" sends 10 MB, "malforme" a cut document, "attendre" waits that many seconds first.
#include <QFile>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

#include "communication/sms/ParametresSms.h"
#include "platform/windows/SettingsStore.h"
#include "tests/communication/CertificatsEssai.h"

namespace essai {

inline const char* kEcouteurSMS = R"PY(
import http.server, json, os, ssl, sys, time
from xml.etree import ElementTree
cert, cle, graine, mult, add, script, sortie = sys.argv[1:8]
graine, mult, add = int(graine), int(mult), int(add)
def transformer(octets, crypter):
    k, r = graine, bytearray()
    for b in octets:
        o = b ^ (k >> 8)
        r.append(o)
        k = ((k + (o if crypter else b)) * mult + add) & 0xFFFF
    return bytes(r)
journal = []
def ecrire(chemin, valeur):
    with open(chemin + ".tmp", "w") as f:
        json.dump(valeur, f)
    os.replace(chemin + ".tmp", chemin)
def echapper(t):
    return str(t).replace("&", "&amp;").replace("<", "&lt;").replace('"', "&quot;")
class Gestion(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"
    def log_message(self, *a):
        pass
    def do_POST(self):
        n = len(journal)
        corps = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        entree = {"chemin": self.path, "type": self.headers.get("Content-Type", ""), "prefixe": corps[:4] == b"xml="}
        xml = transformer(corps[4:], False)
        with open(os.path.join(sortie, "%d.xml" % n), "wb") as f:
            f.write(xml)
        try:
            entree["racine"] = ElementTree.fromstring(xml).tag
        except ElementTree.ParseError as e:
            entree["racine"] = "illisible: %s" % e
        journal.append(entree)
        ecrire(os.path.join(sortie, "journal.json"), journal)
        reponses = json.load(open(script))
        r = reponses[min(n, len(reponses) - 1)]
        mode = r.get("mode", "")
        if mode == "attendre":
            time.sleep(r.get("secondes", 10))
        if mode == "fermer":
            self.close_connection = True
            return
        if mode == "gros":
            texte = b"xml=" + b" " * (10 * 1024 * 1024)
        elif mode == "malforme":
            texte = b"xml=" + transformer(b"<?xml version=\"1.0\"?>\r\n<QSMS VERSION=\"2.0\"><REPONSE>0</REP", True)
        else:
            doc = '<?xml version="1.0" encoding="ISO-8859-1" ?>\r\n<QSMS VERSION="%s">\r\n' % echapper(r.get("version", "2.0"))
            if "message" in r:
                doc += "<MESSAGE>%s</MESSAGE>\r\n" % echapper(r["message"])
            if "code" in r:
                doc += "<REPONSE>%s</REPONSE>\r\n" % echapper(r["code"])
            for s in r.get("sms", []):
                attributs = "".join(' %s="%s"' % (k, echapper(v)) for k, v in s.items() if k != "texte")
                doc += "<SMS%s>%s</SMS>\r\n" % (attributs, echapper(s.get("texte", "")))
            doc += "</QSMS>\r\n"
            texte = b"xml=" + transformer(doc.encode("latin-1"), True)
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(texte)))
        self.end_headers()
        try:
            self.wfile.write(texte)
        except OSError:
            pass
serveur = http.server.HTTPServer(("127.0.0.1", 0), Gestion)
ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
ctx.load_cert_chain(cert, cle)
serveur.socket = ctx.wrap_socket(serveur.socket, server_side=True)
print(serveur.server_address[1], flush=True)
serveur.serve_forever()
)PY";

// A made-up key: the tests never know the provider's.
constexpr uint16_t kGraineEssai = 0x2B5D, kMultiplicateurEssai = 0x0A3F, kAdditifEssai = 0x1C47;

class EcouteurSMS {
public:
    QTemporaryDir dossier;
    QProcess p;
    int port = 0;
    explicit EcouteurSMS(const QJsonArray& reponses) {
        Scripter(reponses);
        QFile script(dossier.path() + "/ecouteur.py");
        script.open(QIODevice::WriteOnly);
        script.write(kEcouteurSMS);
        script.close();
        const Certificats& c = LesCertificats();
        p.setStandardErrorFile(dossier.path() + "/erreurs.txt");
        p.start("python3", {script.fileName(), c.certificat, c.cle, QString::number(kGraineEssai), QString::number(kMultiplicateurEssai),
                            QString::number(kAdditifEssai), dossier.path() + "/script.json", dossier.path()});
        if (p.waitForStarted(60000) && p.waitForReadyRead(60000)) port = p.readLine().trimmed().toInt();
    }
    ~EcouteurSMS() {
        p.kill();
        p.waitForFinished(5000);
    }
    void Scripter(const QJsonArray& reponses) {
        QFile f(dossier.path() + "/script.json");
        f.open(QIODevice::WriteOnly);
        f.write(QJsonDocument(reponses).toJson());
    }
    std::string Adresse() const { return "https://127.0.0.1:" + std::to_string(port); }
    // The station's SMS settings pointing here, with the tests' made-up values.
    tvl::TypeParametresSms Parametres() const {
        tvl::TypeParametresSms p;
        p.Adresse = Adresse();
        p.Client = "C-0042";
        p.Cle = {kGraineEssai, kMultiplicateurEssai, kAdditifEssai};
        p.FichierAutorites = LesCertificats().ca.toStdString();
        return p;
    }
    QJsonArray Journal() {
        QFile f(dossier.path() + "/journal.json");
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(f.readAll()).array();
    }
    // The unscrambled XML of request n (from 0).
    QByteArray Requete(int n) {
        QFile f(dossier.path() + "/" + QString::number(n) + ".xml");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray Erreurs() {
        QFile f(dossier.path() + "/erreurs.txt");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The station's SMS settings forgotten when the test ends.
struct OublierReglagesSMS {
    ~OublierReglagesSMS() {
        tvl::win::SettingsStore s;
        s.DeleteKey("SMS");
        s.Flush();
    }
};

} // namespace essai
