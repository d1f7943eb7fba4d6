#pragma once
// Scheduled tasks: a start, a period and an active flag. A task either follows a timer of its own,
// re-armed after each run, or is looked at by the scheduled-tasks service whenever the loop is
// idle. The backup task adds targets and a wait: once due, it asks every ten seconds whether a
// backup may be made, then calls its targets in order and gathers their errors under one.
// Every time comes from the task's clock, so that the schedule and the wait can be checked
// without waiting.
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/DateHeure.h"
#include "foundation/Erreurs.h"
#include "foundation/ServicesApplication.h"

namespace tvl {

inline constexpr int64_t kDelaiNouvelEssaiMs = 10000;
inline constexpr TDateTime kUneMinute = 1.0 / (24 * 60);

class TCustomTachePlanifiee : public TObjet {
    TVL_CLASSE(TCustomTachePlanifiee)
public:
    // With its own timer the service leaves the task alone.
    explicit TCustomTachePlanifiee(bool minuteurPropre);
    ~TCustomTachePlanifiee() override;

    // Now, in days; the wall clock unless replaced.
    std::function<TDateTime()> Horloge;

    TDateTime Debut() const noexcept { return debut_; }
    TDateTime Periode() const noexcept { return periode_; }
    bool Actif() const noexcept { return actif_; }
    // The next run: the start, or the first start + k periods not yet past. A zero period runs once.
    TDateTime ProchaineExecution() const noexcept { return prochaine_; }
    bool MinuteurPropre() const noexcept { return minuteur_ != nullptr; }
    bool MinuteurArme() const { return minuteur_ && minuteur_->isActive(); }

    void SetDebut(TDateTime debut);
    void SetPeriode(TDateTime periode);
    void SetActif(bool actif);

    // Runs the task when it is active and due, then schedules the next run. True when it ran.
    bool Verifier();

protected:
    // The run itself.
    virtual void Executer() = 0;

private:
    void Programmer();
    void Armer();
    TDateTime debut_ = 0;
    TDateTime periode_ = 0;
    TDateTime prochaine_ = 0;
    bool actif_ = false;
    std::unique_ptr<QTimer> minuteur_;
};

// A backup target: nullptr, or the error of its backup.
class ISauvegarde {
public:
    virtual TErreur* Sauvegarder() = 0;

protected:
    ~ISauvegarde() = default;
};

class TTacheSauvegarde : public TCustomTachePlanifiee {
    TVL_CLASSE(TTacheSauvegarde)
public:
    explicit TTacheSauvegarde(bool minuteurPropre);
    ~TTacheSauvegarde() override;

    // False while a backup cannot be made: the task waits.
    virtual bool PeutSauvegarder() { return true; }

    // Targets are called in the order they were added; the task does not own them.
    void AjouterCible(ISauvegarde* cible);
    void RetirerCible(ISauvegarde* cible);

    // The wait's tick: tries again once ten seconds have passed since the last try.
    void Essayer();
    bool EnAttente() const noexcept { return enAttente_; }
    bool AttenteArmee() const { return attente_.isActive(); }
    uint32_t Compteur() const noexcept { return compteur_; }
    void SetCompteur(uint32_t compteur) noexcept { compteur_ = compteur; }
    // The errors of the last run under "Erreur de Sauvegarde", nullptr when it went well. Kept by
    // the task until the next run.
    TErreur* Erreur() const noexcept { return erreur_; }
    // Told of a run that ended in error; by default the user is shown its text.
    std::function<void(TErreur& erreur)> SignalerErreur;

protected:
    // The scheduled run: the wait starts, its first try comes at its first tick.
    void Executer() override;

private:
    int64_t MaintenantMs() const;
    std::vector<ISauvegarde*> cibles_;
    bool enAttente_ = false;
    int64_t prochainEssai_ = 0;
    uint32_t compteur_ = 0;
    TErreur* erreur_ = nullptr;
    QTimer attente_;
};

// The texts of an error tree, one line per node that has one, the root's first.
std::string TexteErreur(TArbre& erreur);

// The service that the loop runs at rank 1 when idle: it looks at the tasks without a timer of
// their own. It does not own them; a task enters it when made and leaves it when freed.
class TServiceTachesPlanifiees : public TServiceObjets {
    TVL_CLASSE(TServiceTachesPlanifiees)
public:
    TServiceTachesPlanifiees();
    ~TServiceTachesPlanifiees() override;
    bool Ajouter(TObjet* objet) override;
    bool Retirer(TObjet* objet) override;
    TObjet* Traiter() override;

private:
    std::vector<TCustomTachePlanifiee*> taches_;
};

class TTachesPlanifiees : public TServiceObjetsApp {
    TVL_CLASSE(TTachesPlanifiees)
public:
    static TServiceVelmar* CreerService();
    static TServiceObjets* Service() { return TServiceObjetsApp::Service(Classe()); }
};

} // namespace tvl
