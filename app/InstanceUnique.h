#pragma once
// One copy of the program per user and settings folder. The first copy holds a lock on a file of
// the settings folder, which the system drops however the copy ends (a crash leaves no lock
// behind), and listens on a local socket named after that folder; a second copy finds the lock
// taken, asks the first through the socket to come to the front, and ends.
#include <QObject>
#include <functional>
#include <memory>
#include <string>

class QLocalServer;

namespace tvl {

class TInstanceUnique : public QObject {
public:
    TInstanceUnique();
    ~TInstanceUnique() override;

    // True when this copy is the first for the settings folder (it holds the lock and listens
    // afterwards). False for a second copy, which has asked the first to come to the front.
    bool Prendre(const std::string& dossierReglages);
    void Liberer();
    bool Tenue() const { return fd_ >= 0; }

    // Called in the first copy each time another copy starts.
    std::function<void()> SurAutreCopie;

    // The socket's name for a settings folder: one per user and folder.
    static QString NomCanal(const std::string& dossierReglages);

private:
    void Ecouter(const QString& nom);
    int fd_ = -1;
    std::unique_ptr<QLocalServer> serveur_;
};

} // namespace tvl
