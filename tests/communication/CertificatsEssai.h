#pragma once
// The certificates of the mail tests, made by openssl once a run: a CA, a server certificate for
// 127.0.0.1 signed by it, and a second CA that signed nothing.
#include <QFile>
#include <QIODevice>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace essai {

struct Certificats {
    QTemporaryDir dossier;
    QString ca, autreCa, certificat, cle;
    bool ok = true;
    Certificats() {
        const QString d = dossier.path();
        ca = d + "/ca.pem", autreCa = d + "/autre.pem", certificat = d + "/serveur.pem", cle = d + "/serveur.key";
        auto openssl = [&](const QStringList& args) {
            QProcess p;
            p.start("openssl", args);
            ok = ok && p.waitForFinished(120000) && p.exitCode() == 0;
        };
        for (const QString& nom : {QString("ca"), QString("autre")})
            openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Essai " + nom, "-keyout",
                     d + "/" + nom + ".key", "-out", d + "/" + nom + ".pem"});
        openssl({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", cle, "-out", d + "/serveur.csr"});
        QFile ext(d + "/ext.cnf");
        ext.open(QIODevice::WriteOnly);
        ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n");
        ext.close();
        openssl({"x509", "-req", "-in", d + "/serveur.csr", "-CA", ca, "-CAkey", d + "/ca.key", "-CAcreateserial", "-days", "2",
                 "-extfile", ext.fileName(), "-out", certificat});
    }
};

inline Certificats& LesCertificats() {
    static Certificats c;
    return c;
}

} // namespace essai
