#include "app/InstanceUnique.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <fcntl.h>
#include <unistd.h>

#include "platform/windows/CodePages.h"
#include "platform/windows/FileLock.h"

namespace tvl {

namespace {
constexpr char kDemandePremierPlan[] = "premier-plan\n";
// How long a second copy waits for the first to listen: the first may have just taken its lock.
constexpr int kAttenteConnexionMs = 5000;
} // namespace

TInstanceUnique::TInstanceUnique() = default;

TInstanceUnique::~TInstanceUnique() { Liberer(); }

QString TInstanceUnique::NomCanal(const std::string& dossierReglages) {
    const QString dossier = QDir(win::ToQString(dossierReglages)).canonicalPath();
    const QByteArray empreinte = QCryptographicHash::hash(dossier.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("tavelin-%1-%2").arg(::getuid()).arg(QString::fromLatin1(empreinte));
}

bool TInstanceUnique::Prendre(const std::string& dossierReglages) {
    if (Tenue()) return true;
    const std::string verrou = dossierReglages + "/Tavelin.instance";
    fd_ = win::OpenLocked(verrou, O_RDWR | O_CREAT | O_CLOEXEC, win::LockKind::Exclusive, 0600);
    const QString nom = NomCanal(dossierReglages);
    if (fd_ >= 0) {
        Ecouter(nom);
        return true;
    }
    // another copy holds the folder: it is asked to come to the front, and this one ends
    QLocalSocket socket;
    for (int attendu = 0; attendu < kAttenteConnexionMs; attendu += 100) {
        socket.connectToServer(nom);
        if (socket.waitForConnected(100)) break;
        socket.abort();
        // not listening yet: waiting on the lock tells whether the holder is still there
        int essai = win::OpenLockedWait(verrou, O_RDWR | O_CLOEXEC, win::LockKind::Exclusive, 100);
        if (essai >= 0) {
            // the holder ended meanwhile: this copy becomes the first
            fd_ = essai;
            Ecouter(nom);
            return true;
        }
    }
    if (socket.state() == QLocalSocket::ConnectedState) {
        socket.write(kDemandePremierPlan);
        socket.waitForBytesWritten(1000);
        socket.disconnectFromServer();
    }
    return false;
}

void TInstanceUnique::Ecouter(const QString& nom) {
    serveur_ = std::make_unique<QLocalServer>();
    serveur_->setSocketOptions(QLocalServer::UserAccessOption);
    // a socket left by a copy that crashed: the lock says nobody listens on it any more
    QLocalServer::removeServer(nom);
    if (!serveur_->listen(nom)) return;
    QObject::connect(serveur_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = serveur_->nextPendingConnection()) {
            QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            auto lire = [this, s] {
                if (!s->canReadLine()) return;
                const QByteArray ligne = s->readLine();
                if (ligne == kDemandePremierPlan && SurAutreCopie) SurAutreCopie();
            };
            QObject::connect(s, &QLocalSocket::readyRead, this, lire);
            lire();
        }
    });
}

void TInstanceUnique::Liberer() {
    if (serveur_) {
        serveur_->close();
        serveur_.reset();
    }
    if (fd_ >= 0) {
        win::Unlock(fd_);
        ::close(fd_);
        fd_ = -1;
    }
}

} // namespace tvl
