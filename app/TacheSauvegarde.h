#pragma once
// The backup task: when it runs it waits until a backup may be made, trying again every ten
// seconds, then calls its targets in order and gathers their errors into one message. The clock
// is a function so that the wait can be checked without waiting.
#include <QObject>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QTimer;

namespace tvl {

inline constexpr int64_t kDelaiNouvelEssaiMs = 10000;

class TTacheSauvegarde : public QObject {
public:
    TTacheSauvegarde();
    ~TTacheSauvegarde() override;

    // Milliseconds of a monotonic clock.
    std::function<int64_t()> Horloge;
    // False while a backup cannot be made (an entry in place, a dialog, no base).
    std::function<bool()> PeutSauvegarder;
    // A target makes its backup; False with the reason when it fails.
    std::vector<std::function<bool(std::string& erreur)>> Cibles;
    // The gathered errors of a run, shown under "Erreur de Sauvegarde".
    std::function<void(const std::string& texte)> SignalerErreurs;

    // The task's run: the retry armed, then a first try at once.
    void Executer();
    // The retry timer's tick: tries again once ten seconds have passed since the last try.
    void Essayer();
    bool EnAttente() const { return enAttente_; }
    uint32_t Compteur() const { return compteur_; }

private:
    bool enAttente_ = false;
    int64_t prochainEssai_ = 0;
    uint32_t compteur_ = 0;
    QTimer* minuteur_;
};

} // namespace tvl
