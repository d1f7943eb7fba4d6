/*
 * Runs tasks at set times and, for the backup task, waits until a backup is possible. A task
 * computes its next run from its start and period, then is checked either by its own timer or by
 * the service's Traiter; both go through Verifier, which moves the next run on and calls Executer.
 * For a backup, Executer only opens a wait, and the repeating timer calls Essayer until
 * PeutSauvegarder agrees. Each target is then saved once and the errors are gathered into one
 * tree, kept by the task and shown.
 */
#include "recordstore/TachesPlanifiees.h"

#include <algorithm>
#include <cmath>

#include "recordstore/CrochetsReseau.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TCustomTachePlanifiee, TObjet)
TVL_DEFINIR_CLASSE(TTacheSauvegarde, TCustomTachePlanifiee)
TVL_DEFINIR_CLASSE(TServiceTachesPlanifiees, TServiceObjets)
TVL_DEFINIR_CLASSE_ACCES(TTachesPlanifiees, TServiceObjetsApp)

namespace {

constexpr double kMsParJour = 86400000.0;
// A QTimer holds an int of milliseconds: a far run is reached by re-arming on the way.
constexpr int64_t kArmementMaxMs = 6 * 3600 * 1000;
constexpr char kTitreErreur[] = "Erreur de Sauvegarde";

// Rounds to the nearest millisecond, so the tiny errors of day fractions do not make a run look
// early or late: 0.5 day gives 43,200,000.
int64_t EnMs(TDateTime jours) { return std::llround(jours * kMsParJour); }

} // namespace

// ---------------------------------------------------------------- the scheduled task

TCustomTachePlanifiee::TCustomTachePlanifiee(bool minuteurPropre) : Horloge(Maintenant) {
    if (minuteurPropre) {
        minuteur_ = std::make_unique<QTimer>();
        minuteur_->setSingleShot(true);
        QObject::connect(minuteur_.get(), &QTimer::timeout, [this] {
            // not due yet when the timer was cut short: Verifier arms it again
            if (!Verifier()) Armer();
        });
    }
    // The service finds the task's type by dynamic_cast, which already works here because this
    // class's constructor body is running.
    TServiceObjetsApp::Ajouter(TTachesPlanifiees::Classe(), this);
}

TCustomTachePlanifiee::~TCustomTachePlanifiee() { TServiceObjetsApp::Retirer(TTachesPlanifiees::Classe(), this); }

void TCustomTachePlanifiee::SetDebut(TDateTime debut) {
    debut_ = debut;
    Programmer();
}

void TCustomTachePlanifiee::SetPeriode(TDateTime periode) {
    periode_ = std::max<TDateTime>(0, periode);
    Programmer();
}

void TCustomTachePlanifiee::SetActif(bool actif) {
    actif_ = actif;
    Programmer();
}

void TCustomTachePlanifiee::Programmer() {
    // A task without a period keeps its start even when that is past, and so is due at the next
    // check. With start 10, period 1 and now 12.25, the quotient 2.25 rounds up to 3 and the next
    // run is 13.
    prochaine_ = debut_;
    const TDateTime maintenant = Horloge();
    // the runs missed while the task was off are not made up: the next one still to come
    if (periode_ > 0 && maintenant > debut_) prochaine_ = debut_ + std::ceil((maintenant - debut_) / periode_) * periode_;
    Armer();
}

void TCustomTachePlanifiee::Armer() {
    if (!minuteur_) return;
    if (!actif_) {
        minuteur_->stop();
        return;
    }
    // A run already due gives 0, so the timer fires as soon as the event loop allows. One due in
    // 20 hours is reached by waits of 6, 6, 6 and 2 hours.
    const int64_t attente = std::clamp<int64_t>(EnMs(prochaine_ - Horloge()), 0, kArmementMaxMs);
    minuteur_->start(static_cast<int>(attente));
}

bool TCustomTachePlanifiee::Verifier() {
    if (!actif_) return false;
    const TDateTime maintenant = Horloge();
    if (EnMs(maintenant) < EnMs(prochaine_)) return false;
    // Several missed periods make one run: with the next run at 13, period 1 and a check at 15.5,
    // the loop goes through 14 and 15 to stop at 16. A task without a period switches itself off
    // instead.
    if (periode_ > 0) {
        while (EnMs(prochaine_) <= EnMs(maintenant)) prochaine_ += periode_;
    } else {
        actif_ = false;
    }
    // The next run is settled before Executer, and no member is touched after it, since a run may
    // free the task.
    Armer();
    Executer();
    return true;
}

// ---------------------------------------------------------------- the backup task

TTacheSauvegarde::TTacheSauvegarde(bool minuteurPropre) : TCustomTachePlanifiee(minuteurPropre) {
    SignalerErreur = [](TErreur& erreur) { ControlesDonnees.AfficherMessage(TexteErreur(erreur), kTitreErreur); };
    attente_.setInterval(static_cast<int>(kDelaiNouvelEssaiMs));
    QObject::connect(&attente_, &QTimer::timeout, [this] { Essayer(); });
}

TTacheSauvegarde::~TTacheSauvegarde() { delete erreur_; }

void TTacheSauvegarde::AjouterCible(ISauvegarde* cible) {
    // Null and repeated targets are ignored, so a target is saved once per run. The list does not
    // own them.
    if (cible && std::find(cibles_.begin(), cibles_.end(), cible) == cibles_.end()) cibles_.push_back(cible);
}

void TTacheSauvegarde::RetirerCible(ISauvegarde* cible) { std::erase(cibles_, cible); }

int64_t TTacheSauvegarde::MaintenantMs() const { return EnMs(Horloge()); }

void TTacheSauvegarde::Executer() {
    // A run that falls due during a wait joins it: the pending attempt and its time stay as they
    // are.
    if (enAttente_) return;
    enAttente_ = true;
    prochainEssai_ = MaintenantMs() + kDelaiNouvelEssaiMs;
    attente_.start();
}

void TTacheSauvegarde::Essayer() {
    if (!enAttente_) return;
    const int64_t maintenant = MaintenantMs();
    // The time is judged by Horloge, not by the tick, so a call that comes too early changes
    // nothing.
    if (maintenant < prochainEssai_) return;
    if (!PeutSauvegarder()) {
        prochainEssai_ = maintenant + kDelaiNouvelEssaiMs;
        return;
    }
    // The wait is closed before the targets are called, so a later Executer can open a new one.
    enAttente_ = false;
    attente_.stop();
    ++compteur_;
    // The previous run's error lives until here; the null that follows lets AjouterCause start a
    // new tree.
    delete erreur_;
    erreur_ = nullptr;
    // a target may outlive its removal during the run: the list is copied
    const std::vector<ISauvegarde*> cibles = cibles_;
    for (ISauvegarde* cible : cibles) AjouterCause(erreur_, kTitreErreur, cible->Sauvegarder());
    if (!erreur_) return;
    // the task keeps its error: the collector must not free it at the next idle time
    erreur_->Desenregistrer();
    if (SignalerErreur) SignalerErreur(*erreur_);
}

// Walks the tree depth first, a node before its children, one message per line. Empty messages are
// skipped: a root "A" with children "" and "B" gives "A" and "B" on two lines.
std::string TexteErreur(TArbre& erreur) {
    std::string texte;
    auto parcourir = [&](auto& soi, TArbre& noeud) -> void {
        if (auto* e = dynamic_cast<TErreur*>(&noeud); e && !e->GetMessage().empty()) texte += (texte.empty() ? "" : "\n") + e->GetMessage();
        for (int32_t i = 0; i < noeud.NombreFils(); ++i) soi(soi, *noeud.Fils(i));
    };
    parcourir(parcourir, erreur);
    return texte;
}

// ---------------------------------------------------------------- the service

TServiceVelmar* TTachesPlanifiees::CreerService() { return new TServiceTachesPlanifiees(); }

TServiceTachesPlanifiees::TServiceTachesPlanifiees()
    : TServiceObjets("TServiceTachesPlanifieesApplication", 1, false, TTachesPlanifiees::Classe()) {}

TServiceTachesPlanifiees::~TServiceTachesPlanifiees() { Terminer(); }

bool TServiceTachesPlanifiees::Ajouter(TObjet* objet) {
    auto* tache = dynamic_cast<TCustomTachePlanifiee*>(objet);
    // The typed list takes only what the parent service has accepted, so the two stay in step.
    if (!tache || !TServiceObjets::Ajouter(objet)) return false;
    taches_.push_back(tache);
    return true;
}

bool TServiceTachesPlanifiees::Retirer(TObjet* objet) {
    if (!TServiceObjets::Retirer(objet)) return false;
    std::erase(taches_, static_cast<TCustomTachePlanifiee*>(objet));
    return true;
}

TObjet* TServiceTachesPlanifiees::Traiter() {
    // a run may free or add a task: the list is copied and each task looked up again
    const std::vector<TCustomTachePlanifiee*> taches = taches_;
    // Tasks with their own timer are left to it.
    for (TCustomTachePlanifiee* t : taches)
        if (std::find(taches_.begin(), taches_.end(), t) != taches_.end() && !t->MinuteurPropre()) t->Verifier();
    return nullptr;
}

} // namespace tvl
