#pragma once
// The list of open bases: the main base under number 0 and the bases opened beside it under the
// next numbers, each with its flags (loaded, modified, active, consulted) and its file name and
// folder. Every setter compares first and tells its listeners only of a real change.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tvl {

using Notification = std::function<void()>;
using TFichierEvent = std::function<void(uint32_t numero)>;

class TFichier {
public:
    bool Consulte = false;

    bool Charge() const noexcept { return charge_; }
    bool Modifie() const noexcept { return modifie_; }
    bool Active() const noexcept { return active_; }
    const std::string& Repertoire() const noexcept { return repertoire_; }
    const std::string& NomFichier() const noexcept { return nomFichier_; }

    // Unloading also clears the modified flag (OnCharge, then OnModifie).
    void SetCharge(bool v);
    void SetModifie(bool v);
    void SetActive(bool v);
    // Kept without a final separator, but for a root ("/", "C:\").
    void SetRepertoire(const std::string& v);
    void SetNomFichier(const std::string& v);

    Notification OnCharge, OnModifie, OnNomFichier, OnActive;

private:
    bool charge_ = false, modifie_ = false, active_ = false;
    std::string repertoire_, nomFichier_;
};

class TMultiFichier {
public:
    // Result codes of EnleverBase.
    static constexpr int kFait = 0, kSansListe = 1, kHorsListe = 2, kListeVide = 3;

    // How many bases may be open at once: the per-base arrays of the tables and parameters.
    explicit TMultiFichier(uint32_t maximum);
    ~TMultiFichier();

    // Appends an entry; false (nothing added) once the maximum is reached.
    static bool AjouterBase(TMultiFichier* l);
    static int EnleverBase(TMultiFichier* l, int64_t numero);
    static uint32_t NombreBases(const TMultiFichier* l);
    static int32_t DonnerIndiceCourant(const TMultiFichier* l);
    static bool EstCharge(const TMultiFichier* l, int64_t numero);
    static bool EstModifie(const TMultiFichier* l, int64_t numero);
    static bool EstActive(const TMultiFichier* l, int64_t numero);
    static bool EstConsulte(const TMultiFichier* l, int64_t numero);
    static void MettreCharge(TMultiFichier* l, int64_t numero, bool v);
    static void MettreModifie(TMultiFichier* l, int64_t numero, bool v);
    static void MettreActive(TMultiFichier* l, int64_t numero, bool v);
    static void MettreNomFichier(TMultiFichier* l, int64_t numero, const std::string& v);
    static void MettreRepertoire(TMultiFichier* l, int64_t numero, const std::string& v);
    static std::string DonnerNomFichier(const TMultiFichier* l, int64_t numero);
    static std::string DonnerRepertoire(const TMultiFichier* l, int64_t numero);

    uint32_t NombreActives() const noexcept { return actives_; }
    uint32_t Maximum() const noexcept { return maximum_; }
    TFichier* Entree(int64_t numero) const;
    void SetIndiceCourant(int32_t i) { indiceCourant_ = i; }
    // Every entry freed, the counters as at creation (no event raised).
    void Vider();

    TFichierEvent SurEnleverBase, SurAjouterBase;
    // Also given to every entry, now and when added.
    void SetSurChargement(Notification n);
    void SetSurNomFichier(Notification n);
    void SetSurModificationBase(Notification n);

private:
    uint32_t maximum_;
    std::vector<std::unique_ptr<TFichier>> entrees_;
    int32_t indiceCourant_ = -1;
    uint32_t actives_ = 0;
    Notification surChargement_, surNomFichier_, surModification_;
};

} // namespace tvl
