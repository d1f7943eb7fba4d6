#include "app/TacheSauvegarde.h"

#include <QTimer>
#include <chrono>

#include "controls/VclDialogue.h"
#include "foundation/ChaineUnicode.h"
#include "objectdb/Traduction.h"

namespace tvl {

TTacheSauvegarde::TTacheSauvegarde() : minuteur_(new QTimer(this)) {
    Horloge = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    PeutSauvegarder = [] { return true; };
    SignalerErreurs = [](const std::string& texte) {
        std::string titre;
        TraduireCle("TvlErreurDeSauvegarde", CP_ANSI, titre);
        AfficherMessage(true, texte, titre.empty() ? "Erreur de Sauvegarde" : titre, gmAlerte, mbOK);
    };
    minuteur_->setInterval(static_cast<int>(kDelaiNouvelEssaiMs));
    connect(minuteur_, &QTimer::timeout, this, [this] { Essayer(); });
}

TTacheSauvegarde::~TTacheSauvegarde() = default;

void TTacheSauvegarde::Executer() {
    enAttente_ = true;
    prochainEssai_ = Horloge();
    minuteur_->start();
    Essayer();
}

void TTacheSauvegarde::Essayer() {
    if (!enAttente_) return;
    const int64_t maintenant = Horloge();
    if (maintenant < prochainEssai_) return;
    if (!PeutSauvegarder()) {
        prochainEssai_ = maintenant + kDelaiNouvelEssaiMs;
        return;
    }
    enAttente_ = false;
    minuteur_->stop();
    ++compteur_;
    std::string erreurs;
    for (auto& cible : Cibles) {
        std::string erreur;
        if (!cible(erreur) && !erreur.empty()) erreurs += (erreurs.empty() ? "" : "\r\n") + erreur;
    }
    if (!erreurs.empty() && SignalerErreurs) SignalerErreurs(erreurs);
}

} // namespace tvl
