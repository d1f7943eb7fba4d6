#pragma once
// Automatic backups of the open base: numbered whole copies written into a backup folder at the
// times of the program's backup task, the copies 1 to N overwritten in turn. The settings (folder,
// N, last copy, last date) travel with the base's header; the task holds them while the base is
// open. A copy is written beside its target and put in place only when complete, so a backup that
// fails leaves the previous copy of that number whole.
#include <string>

#include "basefile/EnteteBase.h"
#include "recordstore/TachesPlanifiees.h"

namespace tvl {

class TTacheSauvegardeTavelin : public TTacheSauvegarde {
    TVL_CLASSE(TTacheSauvegardeTavelin)
public:
    TTacheSauvegardeTavelin();
    ~TTacheSauvegardeTavelin() override;

    // Empties the settings and puts the schedule back to its defaults.
    void Reinitialiser();
    // No period, a start today at midnight, inactive.
    void ReprogrammerParDefaut();
    // A loaded base, not suspended, and no update bracket open: a copy taken mid-change would
    // hold half of it.
    bool PeutSauvegarder() override;

    ParametresSauvegarde Parametres;
    bool Echec = false;
    TDateTime PeriodeParDefaut = 1.0;
    bool Suspendue = false;
};

// The program's task, read and written with the base's header; nullptr while there is none.
TTacheSauvegardeTavelin* TacheSauvegardeProgramme();
void DeclarerTacheSauvegarde(TTacheSauvegardeTavelin* tache);
// An opening, a creation or a save-as: the program's backup task and the archiving settings back to
// their defaults, until the base read gives its own.
void ReinitialiserReglagesBase();

// The settings as read from a header (the older form already converted): copied into the task
// unless they are all the task's already.
void AppliquerParametresSauvegarde(TTacheSauvegardeTavelin& tache, const ParametresSauvegarde& p);
// The settings to write: the task's, folder trimmed.
ParametresSauvegarde ParametresSauvegardeAEcrire(TTacheSauvegardeTavelin& tache);

// "College.TVL", 3 -> "College_SAUV3.TVL".
std::string NomCopieSauvegarde(const std::string& cheminBase, int32_t numero);

class TSauvegardeBase : public ISauvegarde {
public:
    explicit TSauvegardeBase(TTacheSauvegardeTavelin& tache) : tache_(tache) {}
    // One copy under its lock file; nullptr, or the error (the copy not written).
    TErreur* Sauvegarder() override;
    // The copy itself, under a wait window; false when it could not be written.
    bool EcrireCopie();
    const std::string& DerniereCopie() const noexcept { return derniereCopie_; }

private:
    TTacheSauvegardeTavelin& tache_;
    std::string derniereCopie_;
};

void InitialiserSauvegardesBase();
void FinaliserSauvegardesBase();

} // namespace tvl
